/*
 * Builds the text that describes mazekit's commands. It writes the usage line for each Command,
 * the -o option for its output spec, and the options that several commands share. It also builds
 * the lists and columns taken from the generator and solver tables. Every QString goes out through
 * Text, so the bytes of an argument come back as the shell gave them. The option texts read the
 * registry tables and the limits when they are called, so a new table row appears in the help with
 * no change here.
 */
#include "Help.h"

#include <algorithm>

#include "Difficulty.h"
#include "FileNames.h"
#include "Generators.h"
#include "Limits.h"
#include "Parallel.h"
#include "Solvers.h"

namespace mazekit {

// Converts through EncodeFileName, so an escaped byte from an argument is printed as that byte and
// not as a replacement character.
std::string Text(const QString& text) {
    return EncodeFileName(text);
}

std::string HelpText(const QCommandLineParser& parser) {
    // Qt names the program by the path it was started with.
    QString text = parser.helpText();
    // "Usage: ./build/mazekit [options]" becomes "Usage: mazekit [options]"; 7 is the length of
    // "Usage: ". If " [options]" is missing, indexOf gives -1 and the text is left as it is.
    const qsizetype options = text.indexOf(u" [options]");
    if (text.startsWith(u"Usage: ") && options > 0)
        text.replace(7, options - 7, QStringLiteral("mazekit"));
    return Text(text);
}

std::string Synopsis(const Command& command) {
    QString text = command.name;
    for (qsizetype i = 0; i < command.arguments.size(); ++i) {
        const QString& name = command.arguments[i].name;
        const bool last = i + 1 == command.arguments.size();
        // Only the last positional can repeat: survey prints "[ALGO ...]", stats prints "FILE
        // ...".
        if (last && command.repeatLast == Command::Repeat::NoneOrMore)
            text += QStringLiteral(" [%1 ...]").arg(name);
        else if (last && command.repeatLast == Command::Repeat::OneOrMore)
            text += QStringLiteral(" %1 ...").arg(name);
        else
            text += u' ' + name;
    }
    for (const QCommandLineOption& option : command.options) {
        // The last of an option's names is its long one ({"o", "output"} gives "output"), so the
        // synopsis shows the --name form.
        QString form = QStringLiteral("--") + option.names().constLast();
        if (!option.valueName().isEmpty()) form += u' ' + option.valueName();
        text += QStringLiteral(" [") + form + u']';
    }
    if (command.output) {
        // A spec with endings gives "-o OUT.png|OUT.svg", without endings "-o FILE"; it is
        // bracketed unless the command requires -o.
        const QString form = QStringLiteral("-o ") + OutputForms(*command.output).join(u'|');
        text += u' ' + (command.output->required ? form : u'[' + form + u']');
    }
    return Text(text);
}

QStringList OutputForms(const OutputSpec& spec) {
    // With no endings any name is taken, so the one form is FILE.
    if (spec.endings.isEmpty()) return {QStringLiteral("FILE")};
    QStringList forms;
    for (const QString& ending : spec.endings)
        forms << QStringLiteral("OUT") + ending;
    return forms;
}

QCommandLineOption OutputOption(const OutputSpec& spec) {
    const QStringList forms = OutputForms(spec);
    // The forms joined by | are the value name that parsing and help show, so they match the
    // synopsis.
    return QCommandLineOption(
        {"o", "output"},
        QStringLiteral("Write the %1 to %2 (replaced only when all of it is written)%3.")
            .arg(spec.what, Listed(forms, QStringLiteral(" or ")),
                 spec.required ? QString() : QStringLiteral(" instead of standard output")),
        forms.join(u'|'));
}

// {"a", "b", "c"} with " or " gives "a, b or c"; one item comes back alone, and no items give an
// empty string.
QString Listed(const QStringList& items, const QString& last) {
    QString text;
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i > 0) text += i + 1 == items.size() ? last : QStringLiteral(", ");
        text += items[i];
    }
    return text;
}

// ---- the algorithms and the solvers ----

namespace {

// "a, b or c": the names of a table's rows.
template <class Row>
std::string NamesOf(const std::vector<Row>& rows) {
    QStringList names;
    for (const Row& row : rows)
        names << row.name;
    return Text(Listed(names, QStringLiteral(" or ")));
}

// One line per row: its name, then its character, after `extra` (" (also: recursive)").
template <class Row>
std::string ListOf(const std::vector<Row>& rows, std::string (*extra)(const Row&)) {
    // The longest name sets the column: with prim and kruskal the longest is 7, so prim gets 7 + 2
    // - 4 = 5 spaces and kruskal gets 2.
    std::size_t longest = 0;
    for (const Row& row : rows)
        longest = std::max(longest, std::string_view(row.name).size());
    std::string list;
    for (const Row& row : rows) {
        const std::string name = row.name;
        list += "  " + name + std::string(longest + 2 - name.size(), ' ') + row.character +
                extra(row) + "\n";
    }
    return list;
}

// Each option of a table's rows once, in the table's order, described with the rows that take it.
template <class Row>
QList<QCommandLineOption> OptionsOf(const std::vector<Row>& rows) {
    using Option = typename decltype(Row::options)::value_type;
    // Keeps pointers into the rows, which stay valid for as long as the table they came from.
    std::vector<std::pair<const Option*, QStringList>> options;
    for (const Row& row : rows)
        for (const auto& option : row.options) {
            // Options are matched by name, so one option that two rows declare becomes a single
            // entry naming both rows.
            auto same = std::find_if(options.begin(), options.end(), [&](const auto& known) {
                return std::string_view(known.first->name) == option.name;
            });
            // The first row that declares an option supplies its text and value name; a later row
            // with the same name only adds its own name to the takers.
            if (same == options.end()) same = options.insert(options.end(), {&option, {}});
            same->second << row.name;
        }
    QList<QCommandLineOption> declared;
    for (const auto& [option, takers] : options)
        declared << QCommandLineOption(
            option->name,
            Listed(takers, QStringLiteral(" and ")) + QStringLiteral(" only: ") + option->what +
                QStringLiteral(", ") + option->values + QStringLiteral(": ") + option->help,
            option->valueName);
    return declared;
}

std::string AliasesOf(const registry::Solver& solver) {
    std::string text;
    for (const registry::SolverAlias& alias : solver.aliases)
        text += (text.empty() ? " (also: " : ", ") + std::string(alias.name);
    return text.empty() ? text : text + ")";
}

}  // namespace

std::string AlgorithmNames() {
    return NamesOf(registry::Generators());
}

std::string AlgorithmList() {
    return ListOf<registry::Generator>(registry::Generators(),
                                       [](const registry::Generator&) { return std::string(); });
}

std::string SolverNames() {
    return NamesOf(registry::Solvers());
}

std::string SolverList() {
    return ListOf<registry::Solver>(registry::Solvers(), AliasesOf);
}

namespace {

// "10..2000 for prim and kruskal, 8..100 for depth, 8..50 for eller": the
// ranges in the table's order, algorithms with the same range named together.
std::string AlgorithmRanges() {
    std::string text;
    const std::vector<registry::Generator>& generators = registry::Generators();
    // Each pass takes a run of adjacent rows with equal minSide and maxSide and names them
    // together. Rows with the same range that are not next to each other get separate entries.
    for (std::size_t i = 0; i < generators.size();) {
        std::size_t end = i + 1;
        while (end < generators.size() && generators[end].minSide == generators[i].minSide &&
               generators[end].maxSide == generators[i].maxSide)
            ++end;
        text += (i > 0 ? ", " : "") + std::to_string(generators[i].minSide) + ".." +
                std::to_string(generators[i].maxSide) + " for ";
        for (std::size_t k = i; k < end; ++k)
            text += std::string(k == i ? "" : k + 1 == end ? " and " : ", ") + generators[k].name;
        i = end;
    }
    return text;
}

}  // namespace

QList<Positional> AlgorithmArguments() {
    // The W help lists the ranges from the table, and H points back to them rather than repeating
    // them.
    return {{"ALGO", QString::fromStdString(AlgorithmNames()) + "."},
            {"W", QString::fromStdString("Width in cells: " + AlgorithmRanges() + ".")},
            {"H", "Height in cells, in the same range."}};
}

Positional MazeFileArgument(const QString& name) {
    return {name, QStringLiteral("A maze file, up to %1 cells a side.").arg(kMaxSide)};
}

// ---- options more than one command takes ----

QCommandLineOption HelpOption() {
    return QCommandLineOption({"h", "help"}, "Show this help.");
}

QCommandLineOption SeedOption(const QString& what) {
    return QCommandLineOption("seed",
                              "Seed the default random source with N, 0..4294967295 (default: "
                              "from the clock): the same " +
                                  what + " on every machine.",
                              "N");
}

QCommandLineOption DrawsOption() {
    return QCommandLineOption(
        "draws",
        "Replay the draws in FILE, unsigned 32-bit decimals between blanks or line ends; each "
        "draw takes the next one. Not with --seed.",
        "FILE");
}

QCommandLineOption BraidOption() {
    return QCommandLineOption(
        "braid",
        "After building, visit the cells row by row and give each dead end one more open side "
        "with probability P, 0..1 (0, the default: the maze as built; 1: no dead end left), "
        "joining two dead ends where it can. The maze then has loops; a seed still gives one "
        "maze.",
        "P");
}

QCommandLineOption MethodOption(const QString& byDefault) {
    return QCommandLineOption(
        "method",
        QStringLiteral("The solver: %1 (default %2).")
            .arg(QString::fromStdString(SolverNames()),
                 byDefault.isEmpty() ? QString::fromLatin1(registry::Solvers().front().name)
                                     : byDefault),
        "NAME");
}

QCommandLineOption JobsOption() {
    return QCommandLineOption(
        "jobs",
        QStringLiteral("Build and measure on N threads at once, 1..%1 (default: one a core, %2 "
                       "here); the output is the same whatever N is.")
            .arg(kMaxJobs)
            .arg(DefaultJobs()),
        "N");
}

std::string MaskTakers() {
    QStringList takers;
    for (const registry::Generator& generator : registry::Generators())
        if (generator.takesMask) takers << generator.name;
    return Text(Listed(takers, QStringLiteral(" and ")));
}

QList<QCommandLineOption> MaskOptions() {
    const QString takers = QString::fromStdString(MaskTakers());
    const QString only =
        takers.isEmpty()
            ? QStringLiteral(" No algorithm builds on a mask yet.")
            : QStringLiteral(" For %1 only; the maze is perfect on the mask's cells.").arg(takers);
    return {
        QCommandLineOption(
            QStringLiteral("mask"),
            "Build on the cells of SOURCE, W x H, in one piece. SOURCE is a picture when its "
            "name ends in a format Qt reads (.png, .jpg, ...) or Qt recognises its content, else "
            "ASCII art: H lines, X or # outside, . inside, the longest W long (shorter ones "
            "padded outside). A picture of at most 8192 x 8192 pixels is laid on white and "
            "scaled: each cell takes the mean lightness (0.299 R + 0.587 G + 0.114 B) of its "
            "pixel box and is inside when that is below 50 % (dark)." +
                only,
            "SOURCE"),
        QCommandLineOption(
            QStringLiteral("mask-text"),
            "Build on TEXT drawn in the suite's own 5 x 7 font (Latin and Cyrillic letters, "
            "lower case as upper, digits, space, . , + / ( ) and a heart, U+2665) on a one-cell "
            "baseline that joins the letters: stretched to the width and to the height less "
            "the baseline, but never more than 2:1 from the font's shape, and centred. n "
            "characters need W >= 6n - 1 and H >= 8." +
                only,
            "TEXT"),
        QCommandLineOption(QStringLiteral("mask-invert"),
                           "Swap the mask's inside and outside (for a picture: light cells "
                           "inside)."),
    };
}

QCommandLineOption DifficultyOption(const QString& count) {
    return QCommandLineOption(
        "difficulty",
        QStringLiteral(
            "Take %1 whose difficulty falls in the band, among at most %2 built from "
            "consecutive seeds from --seed on (or a drawn one). Difficulty = floor(100 x the "
            "solution's cells / the cells of the maze's longest path), 0..100: easy below "
            "%3, medium %3..%4, hard %5 and above. Fewer found is refused with the counts.")
            .arg(count)
            .arg(kMaxCandidates)
            .arg(analysis::kMediumFrom)
            .arg(analysis::kHardFrom - 1)
            .arg(analysis::kHardFrom),
        "easy|medium|hard");
}

QList<QCommandLineOption> GeneratorOptions() {
    return OptionsOf(registry::Generators());
}

QList<QCommandLineOption> SolverOptions() {
    return OptionsOf(registry::Solvers());
}

}  // namespace mazekit
