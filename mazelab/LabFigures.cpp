/*
 * Builds the figures panel text from a MazeStats. Each figure becomes a translated label and its
 * value, joined as one "label: value" line apiece in a fixed order. NumberLocale picks the number
 * locale from the installed language. FiguresText uses that locale only for its fractional values.
 */
#include "LabFigures.h"

#include <utility>

#include "LabWindow.h"
#include "Translations.h"

namespace mazelab {

QLocale NumberLocale() {
    // Only an installed English maps to US English; every other installed language gets Russian
    // number formatting.
    QLocale locale = platform::InstalledLanguage() == platform::Language::English
                         ? QLocale(QLocale::English, QLocale::UnitedStates)
                         : QLocale(QLocale::Russian, QLocale::Russia);
    // With group separators off, a share such as 12345.5 is written "12345.5" in English and
    // "12345,5" in Russian, with no thousands grouping.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

// Worded apart from the window's other texts ("figures"): the same words there may be translated
// otherwise, and here English reads as mazekit prints.
QString FiguresText(const analysis::MazeStats& stats) {
    const QLocale locale = NumberLocale();
    const analysis::Figures& f = stats.figures;
    const analysis::LongestPath& longest = f.longest;
    // Counts go through QString::number rather than the locale, so they never take a locale's
    // separators. Only the shares and the average branch use the locale's decimal sign.
    const auto count = [](long long n) { return QString::number(n); };
    const auto real = [&](double value, int decimals) {
        return locale.toString(value, 'f', decimals);
    };
    const auto yesNo = [&](bool yes) {
        return yes ? LabWindow::tr("да", "figures") : LabWindow::tr("нет", "figures");
    };
    const auto cell = [&](core::CellPos at) {
        // A cell's coordinates as "(x; y)", a pattern that can itself be translated.
        return LabWindow::tr("(%1; %2)", "figures").arg(count(at.x), count(at.y));
    };
    // The array order is the printed line order. "Connected" is yes exactly when parts is 1. A
    // path length of zero or less prints the no-path text instead of a number. Shares get four
    // decimals and the average branch two.
    const std::pair<QString, QString> lines[] = {
        {LabWindow::tr("размер", "figures"),
         LabWindow::tr("%1 × %2", "figures").arg(count(stats.width), count(stats.height))},
        {LabWindow::tr("клеток", "figures"), count(stats.cells)},
        {LabWindow::tr("открытых внутренних стен", "figures"), count(stats.openInnerWalls)},
        {LabWindow::tr("всё соединено", "figures"), yesNo(stats.parts == 1)},
        {LabWindow::tr("частей", "figures"), count(stats.parts)},
        {LabWindow::tr("петель", "figures"), count(stats.loops)},
        {LabWindow::tr("тупиков", "figures"), count(stats.deadEnds)},
        {LabWindow::tr("длина пути", "figures"),
         stats.pathLength > 0 ? count(stats.pathLength) : LabWindow::tr("пути нет", "figures")},
        {LabWindow::tr("доля тупиков", "figures"), real(f.deadEndShare, 4)},
        {LabWindow::tr("развилок на 3 стороны", "figures"), count(f.junctions3)},
        {LabWindow::tr("развилок на 4 стороны", "figures"), count(f.junctions4)},
        {LabWindow::tr("доля развилок", "figures"), real(f.junctionShare, 4)},
        {LabWindow::tr("прямых клеток", "figures"), count(f.straights)},
        {LabWindow::tr("доля прямых", "figures"), real(f.straightShare, 4)},
        {LabWindow::tr("клеток с поворотом", "figures"), count(f.turns)},
        {LabWindow::tr("доля поворотов", "figures"), real(f.turnShare, 4)},
        {LabWindow::tr("самый длинный путь", "figures"), count(longest.length)},
        {LabWindow::tr("концы самого длинного пути", "figures"),
         LabWindow::tr("%1 и %2", "figures").arg(cell(longest.from), cell(longest.to))},
        {LabWindow::tr("самый длинный путь точен", "figures"), yesNo(longest.exact)},
        {LabWindow::tr("обходов для самого длинного пути", "figures"), count(longest.sweeps)},
        {LabWindow::tr("средняя ветвь от тупика", "figures"), real(f.averageDeadEndBranch, 2)},
    };
    QString text;
    // Every line, the last too, ends with a newline.
    for (const auto& [label, value] : lines)
        text += label + ": " + value + "\n";
    return text;
}

}  // namespace mazelab
