#include "Help.h"

#include <algorithm>

#include "FileNames.h"
#include "Generators.h"
#include "Limits.h"
#include "Parallel.h"

namespace mazekit {

std::string Text(const QString& text) {
    return EncodeFileName(text);
}

std::string HelpText(const QCommandLineParser& parser) {
    // Qt names the program by the path it was started with.
    QString text = parser.helpText();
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
        if (last && command.repeatLast == Command::Repeat::NoneOrMore)
            text += QStringLiteral(" [%1 ...]").arg(name);
        else if (last && command.repeatLast == Command::Repeat::OneOrMore)
            text += QStringLiteral(" %1 ...").arg(name);
        else
            text += u' ' + name;
    }
    for (const QCommandLineOption& option : command.options) {
        QString form = QStringLiteral("--") + option.names().constLast();
        if (!option.valueName().isEmpty()) form += u' ' + option.valueName();
        text += QStringLiteral(" [") + form + u']';
    }
    if (command.output) {
        const QString form = QStringLiteral("-o ") + OutputForms(*command.output).join(u'|');
        text += u' ' + (command.output->required ? form : u'[' + form + u']');
    }
    return Text(text);
}

QStringList OutputForms(const OutputSpec& spec) {
    if (spec.endings.isEmpty()) return {QStringLiteral("FILE")};
    QStringList forms;
    for (const QString& ending : spec.endings)
        forms << QStringLiteral("OUT") + ending;
    return forms;
}

QCommandLineOption OutputOption(const OutputSpec& spec) {
    const QStringList forms = OutputForms(spec);
    return QCommandLineOption(
        {"o", "output"},
        QStringLiteral("Write the %1 to %2 (replaced only when all of it is written)%3.")
            .arg(spec.what, Listed(forms, QStringLiteral(" or ")),
                 spec.required ? QString() : QStringLiteral(" instead of standard output")),
        forms.join(u'|'));
}

QString Listed(const QStringList& items, const QString& last) {
    QString text;
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i > 0) text += i + 1 == items.size() ? last : QStringLiteral(", ");
        text += items[i];
    }
    return text;
}

// ---- the algorithms ----

std::string AlgorithmNames() {
    QStringList names;
    for (const registry::Generator& generator : registry::Generators())
        names << generator.name;
    return Text(Listed(names, QStringLiteral(" or ")));
}

std::string AlgorithmList() {
    std::size_t longest = 0;
    for (const registry::Generator& generator : registry::Generators())
        longest = std::max(longest, std::string_view(generator.name).size());
    std::string list;
    for (const registry::Generator& generator : registry::Generators()) {
        const std::string name = generator.name;
        list +=
            "  " + name + std::string(longest + 2 - name.size(), ' ') + generator.character + "\n";
    }
    return list;
}

namespace {

// "10..2000 for prim and kruskal, 8..100 for depth, 8..50 for eller": the
// ranges in the table's order, algorithms with the same range named together.
std::string AlgorithmRanges() {
    std::string text;
    const std::vector<registry::Generator>& generators = registry::Generators();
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

QCommandLineOption SeedOption() {
    return QCommandLineOption(
        "seed",
        "Seed the default random source with N, 0..4294967295 (default: from the clock): the "
        "same maze on every machine.",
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

QCommandLineOption JobsOption() {
    return QCommandLineOption(
        "jobs",
        QStringLiteral("Build and measure on N threads at once, 1..%1 (default: one a core, %2 "
                       "here); the output is the same whatever N is.")
            .arg(kMaxJobs)
            .arg(DefaultJobs()),
        "N");
}

QList<QCommandLineOption> GeneratorOptions() {
    // Each option once, in the table's order, with the generators that take it.
    std::vector<std::pair<const registry::GeneratorOption*, QStringList>> options;
    for (const registry::Generator& generator : registry::Generators())
        for (const registry::GeneratorOption& option : generator.options) {
            auto same = std::find_if(options.begin(), options.end(), [&](const auto& known) {
                return std::string_view(known.first->name) == option.name;
            });
            if (same == options.end()) same = options.insert(options.end(), {&option, {}});
            same->second << generator.name;
        }
    QList<QCommandLineOption> declared;
    for (const auto& [option, generators] : options)
        declared << QCommandLineOption(
            option->name,
            Listed(generators, QStringLiteral(" and ")) + QStringLiteral(" only: ") + option->what +
                QStringLiteral(", ") + option->values + QStringLiteral(": ") + option->help,
            option->valueName);
    return declared;
}

}  // namespace mazekit
