/*
 * Turns the program's arguments into one CommandLine answer. The parser knows -h/--help,
 * -v/--version and at most one positional file. The checks run in a fixed order: a parse error
 * wins over help, help over version, and version over any file count. Every text is looked up
 * under the LabCommandLine translation context.
 */
#include "LabCommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace mazelab {

namespace {

// A bare holder of a translation context, so tr() here looks its strings up under
// "LabCommandLine".
struct LabCommandLine {
    Q_DECLARE_TR_FUNCTIONS(LabCommandLine)
};

}  // namespace

CommandLine ReadCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        LabCommandLine::tr("Лаборатория лабиринтов: строит лабиринт любым алгоритмом и решает "
                           "его, показывая каждый шаг."));
    const QCommandLineOption help({"h", "help"}, LabCommandLine::tr("Показать эту справку."));
    const QCommandLineOption version({"v", "version"}, LabCommandLine::tr("Показать версию."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addPositionalArgument(LabCommandLine::tr("ФАЙЛ"),
                                 LabCommandLine::tr("Файл лабиринта, который открыть."),
                                 LabCommandLine::tr("[ФАЙЛ]"));
    CommandLine line;
    // Every refusal goes through here. It sets Refuse, prefixes the reason with the program name,
    // ends the text with a newline and returns a copy of line.
    const auto refuse = [&](const QString& why) {
        line.answer = CommandLine::Answer::Refuse;
        line.text = QString("mazelab: %1\n").arg(why);
        return line;
    };
    if (!parser.parse(arguments)) return refuse(parser.errorText());
    if (parser.isSet(help)) {
        line.answer = CommandLine::Answer::Help;
        line.text = parser.helpText();
        return line;
    }
    if (parser.isSet(version)) {
        line.answer = CommandLine::Answer::Version;
        line.text = QString("mazelab %1\n").arg(MAZE_VERSION);
        return line;
    }
    // Two names give a refusal that shows the count 2. None leaves file empty and the answer Run.
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return refuse(
            LabCommandLine::tr("открыть можно только один файл, а названо %1").arg(files.size()));
    if (!files.isEmpty()) line.file = files.front();
    return line;
}

}  // namespace mazelab
