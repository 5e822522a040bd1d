/*
 * Builds each mazekit command's command line on Qt's QCommandLineParser and reads it back. The
 * CommandLine constructor turns a Command into parser options and positional arguments. Parse then
 * rejoins paired options, runs the parser, and either prints help or checks the argument count.
 * After that the readers turn the stored values into checked results: AlgorithmAndSize, ReadMaze,
 * OutputName, Seed, Braid and RandomSource. Every bad value ends the command through Fail, which
 * throws a Failure. The same Command also yields the help texts and the one-line Synopsis, and the
 * options several commands share are declared here once, so each command describes them alike.
 */
#include "Arguments.h"

#include <cmath>

#include "BoundedFile.h"
#include "Draws.h"
#include "FileNames.h"
#include "GrowingTree.h"
#include "Limits.h"
#include "Messages.h"

namespace mazekit {

namespace {

// The cap on a --draws file: 256 << 20 = 268435456 bytes. It is given to ReadWholeFile as the
// limit, and FileFailureReason reports it when the file is larger.
constexpr std::uint64_t kMaxDrawsFileBytes = std::uint64_t{256} << 20;

// These names serve both the option declarations and the isSet/value lookups, so each pair must
// stay in step; kOutput is the long name of OutputOption's {"o", "output"}.
const QString kSeed = QStringLiteral("seed");
const QString kDraws = QStringLiteral("draws");
const QString kPick = QStringLiteral("pick");
const QString kBraid = QStringLiteral("braid");
const QString kOutput = QStringLiteral("output");
const QString kHelp = QStringLiteral("help");

// The names -o takes: FILE, or OUT with each ending ("OUT.png", "OUT.svg").
QStringList OutputForms(const OutputSpec& spec) {
    // With no endings, -o takes any name, shown as FILE; endings {".png", ".svg"} give the forms
    // OUT.png and OUT.svg.
    if (spec.endings.isEmpty()) return {QStringLiteral("FILE")};
    QStringList forms;
    for (const QString& ending : spec.endings)
        forms << QStringLiteral("OUT") + ending;
    return forms;
}

// "a, b or c".
QString Listed(const QStringList& items, const QString& last) {
    // Every joiner is ", " except the one before the last item, which is `last`. {"a", "b", "c"}
    // with " or " gives "a, b or c"; a single item comes back alone, and an empty list gives an
    // empty string.
    QString text;
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i > 0) text += i + 1 == items.size() ? last : QStringLiteral(", ");
        text += items[i];
    }
    return text;
}

// The one -o option, described for what the command writes.
QCommandLineOption OutputOption(const OutputSpec& spec) {
    // For what "picture", endings {".png"} and not required, the help reads "Write the picture to
    // OUT.png (replaced only when all of it is written) instead of standard output.", with the
    // value name OUT.png.
    const QStringList forms = OutputForms(spec);
    return QCommandLineOption(
        {"o", "output"},
        QStringLiteral("Write the %1 to %2 (replaced only when all of it is written)%3.")
            .arg(spec.what, Listed(forms, QStringLiteral(" or ")),
                 spec.required ? QString() : QStringLiteral(" instead of standard output")),
        forms.join(u'|'));
}

}  // namespace

std::string Text(const QString& text) {
    // The same conversion ReadMaze uses to open a file, so a message quotes an argument in the
    // form it was opened under.
    return EncodeFileName(text);
}

std::optional<long long> ParseNumber(const QString& text, long long min, long long max) {
    // Only an optional leading '-' followed by 1 to 12 ASCII digits is accepted. A '+', a blank, a
    // lone "-" or "--5" all fail. The 12-digit cap keeps toLongLong far below overflow, so the
    // range test compares true values. "0042" gives 42 and "-0" gives 0.
    const QString digits = text.startsWith(u'-') ? text.mid(1) : text;
    if (digits.isEmpty() || digits.size() > 12) return std::nullopt;
    for (QChar c : digits)
        if (c < u'0' || c > u'9') return std::nullopt;
    const long long value = text.startsWith(u'-') ? -digits.toLongLong() : digits.toLongLong();
    if (value < min || value > max) return std::nullopt;
    return value;
}

int ParseInt(const QString& text, const std::string& what) {
    // The range is exactly that of int, so the cast below cannot change the value; any narrower
    // range is the caller's to check.
    const std::optional<long long> value = ParseNumber(text, INT32_MIN, INT32_MAX);
    if (!value) Fail(what + " must be a whole number, not \"" + Text(text) + "\"");
    return static_cast<int>(*value);
}

std::uint32_t ParseSeed(const QString& text) {
    // A leading minus is refused before ParseNumber runs, so "-0" fails here even though
    // ParseNumber would read it as 0.
    const std::optional<long long> value =
        text.startsWith(u'-') ? std::nullopt : ParseNumber(text, 0, UINT32_MAX);
    if (!value) Fail("--seed takes a number 0..4294967295, not \"" + Text(text) + "\"");
    return static_cast<std::uint32_t>(*value);
}

std::string HelpText(const QCommandLineParser& parser) {
    // Qt names the program by the path it was started with.
    QString text = parser.helpText();
    // Qt's text begins "Usage: <path> [options]"; the characters from index 7 up to " [options]"
    // are replaced. If either part is missing, the text is left as Qt wrote it.
    const qsizetype options = text.indexOf(u" [options]");
    if (text.startsWith(u"Usage: ") && options > 0)
        text.replace(7, options - 7, QStringLiteral("mazekit"));
    return Text(text);
}

std::string AlgorithmNames() {
    // Joined like Listed, in table order, for the messages that name the valid algorithms.
    std::string names;
    const std::vector<Algorithm>& algorithms = Algorithms();
    for (std::size_t i = 0; i < algorithms.size(); ++i) {
        if (i > 0) names += i + 1 == algorithms.size() ? " or " : ", ";
        names += algorithms[i].name;
    }
    return names;
}

// ---- describing a command ----

namespace {

// "10..2000 for prim and kruskal, 8..100 for depth, 8..50 for eller": the
// ranges in the table's order, algorithms with the same range named together.
std::string AlgorithmRanges() {
    // Only adjacent entries with equal ranges share a group; an equal range further down the table
    // starts a new group. With ranges A, A, B the loop first moves `end` to 2 and writes "A for
    // prim and kruskal", then writes ", B for depth".
    std::string text;
    const std::vector<Algorithm>& algorithms = Algorithms();
    for (std::size_t i = 0; i < algorithms.size();) {
        std::size_t end = i + 1;
        while (end < algorithms.size() && algorithms[end].minSide == algorithms[i].minSide &&
               algorithms[end].maxSide == algorithms[i].maxSide)
            ++end;
        text += (i > 0 ? ", " : "") + std::to_string(algorithms[i].minSide) + ".." +
                std::to_string(algorithms[i].maxSide) + " for ";
        for (std::size_t k = i; k < end; ++k)
            text += std::string(k == i ? "" : k + 1 == end ? " and " : ", ") + algorithms[k].name;
        i = end;
    }
    return text;
}

}  // namespace

QList<Positional> AlgorithmArguments() {
    // H only refers back to W's ranges, which matches AlgorithmAndSize: it checks both sides
    // against one min/max.
    return {{"ALGO", QString::fromStdString(AlgorithmNames()) + "."},
            {"W", QString::fromStdString("Width in cells: " + AlgorithmRanges() + ".")},
            {"H", "Height in cells, in the same range."}};
}

Positional MazeFileArgument(const QString& name) {
    // kMaxSide is also the limit ReadMaze hands to the reader, so the help and the check agree.
    return {name, QStringLiteral("A maze file, up to %1 cells a side.").arg(kMaxSide)};
}

QCommandLineOption HelpOption() {
    return QCommandLineOption({"h", "help"}, "Show this help.");
}

QCommandLineOption SeedOption() {
    return QCommandLineOption(
        kSeed,
        "Seed the default random source with N, 0..4294967295 (default: from the clock): the "
        "same maze on every machine.",
        "N");
}

QCommandLineOption DrawsOption() {
    return QCommandLineOption(
        kDraws,
        "Replay the draws in FILE, unsigned 32-bit decimals between blanks or line ends; each "
        "draw takes the next one. Not with --seed.",
        "FILE");
}

QCommandLineOption PickOption() {
    return QCommandLineOption(
        kPick,
        QString::fromStdString("growing-tree only: the active cell each step grows from, " +
                               classic::GrowingTreePickValues() +
                               ": the newest (the default, long corridors), one at random "
                               "(short dead ends), or the newest with chance P and otherwise one "
                               "at random."),
        "HOW");
}

BuildOptions ReadBuildOptions(const CommandLine& line, const Algorithm& algorithm) {
    // The pick is passed on only when --pick was given. The Algorithm overload decides whether the
    // value is a pick and whether this algorithm takes one.
    return ReadBuildOptions(algorithm, line.IsSet(kPick)
                                           ? std::optional<std::string>(Text(line.Value(kPick)))
                                           : std::nullopt);
}

QCommandLineOption BraidOption() {
    return QCommandLineOption(
        kBraid,
        "After building, visit the cells row by row and give each dead end one more open side "
        "with probability P, 0..1 (0, the default: the maze as built; 1: no dead end left), "
        "joining two dead ends where it can. The maze then has loops; a seed still gives one "
        "maze.",
        "P");
}

std::string Synopsis(const Command& command) {
    // Each option is shown by its last name, the long one for {"h", "help"}, with its value name.
    // A list argument becomes "[NAME ...]" and an optional -o is bracketed, as in "generate ALGO W
    // H [--seed N] [-o FILE]".
    QString text = command.name;
    for (qsizetype i = 0; i < command.arguments.size(); ++i) {
        const bool list = command.listArguments && i + 1 == command.arguments.size();
        text += list ? QStringLiteral(" [%1 ...]").arg(command.arguments[i].name)
                     : u' ' + command.arguments[i].name;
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

// ---- reading a command line ----

CommandLine::CommandLine(const Command& command) : command_(command) {
    parser_.setApplicationDescription(command.description);
    parser_.addOption(HelpOption());
    // The command's own name is registered as the first positional argument, so Qt's help shows
    // it; Parse drops it with mid(1).
    parser_.addPositionalArgument(command.name, QStringLiteral("The command."), command.name);
    for (qsizetype i = 0; i < command.arguments.size(); ++i) {
        const Positional& argument = command.arguments[i];
        // Only a list command's last argument gets the "[NAME ...]" syntax in Qt's help.
        const bool list = command.listArguments && i + 1 == command.arguments.size();
        parser_.addPositionalArgument(
            argument.name, argument.help,
            list ? QStringLiteral("[%1 ...]").arg(argument.name) : QString());
    }
    parser_.addOptions(command.options);
    // -o exists only for a command with an OutputSpec; OutputName calls value() on it, so it must
    // be called only for such commands.
    if (command.output) parser_.addOption(OutputOption(*command.output));
}

std::string CommandLine::See() const {
    // For example " (see mazekit generate --help)", appended to each argument failure.
    return " (see mazekit " + Text(command_.name) + " --help)";
}

bool CommandLine::Parse(const QStringList& given, std::ostream& out) {
    // "--size W H" reaches the parser as one value, "W H".
    QStringList arguments;
    // Only the spaced "--NAME" form is paired, and only when two arguments follow it. "--size 20
    // 30" reaches the parser as "--size" and "20 30"; with fewer arguments after it, the parser
    // sees them unchanged and reports what is missing.
    for (qsizetype i = 0; i < given.size(); ++i) {
        const bool paired = given[i].startsWith(u"--") &&
                            command_.pairedOptions.contains(given[i].mid(2)) &&
                            i + 2 < given.size();
        arguments << given[i];
        if (paired) {
            arguments << given[i + 1] + u' ' + given[i + 2];
            i += 2;
        }
    }
    if (!parser_.parse(arguments)) Fail(Text(parser_.errorText()) + See());
    // Help is checked before the argument count, so "NAME --help" works without the command's
    // arguments.
    if (parser_.isSet(kHelp)) {
        out << HelpText(parser_);
        return false;
    }
    arguments_ = parser_.positionalArguments().mid(1);
    // A list, the last argument, may be empty.
    const qsizetype wanted = command_.arguments.size() - (command_.listArguments ? 1 : 0);
    if (arguments_.size() < wanted) {
        QStringList names;
        for (const Positional& argument : command_.arguments)
            names << argument.name;
        Fail(Text(command_.name) + " needs " + Text(names.join(u' ')) + See());
    }
    if (arguments_.size() > wanted && !command_.listArguments)
        Fail("unexpected argument \"" + Text(arguments_.at(wanted)) + "\"" + See());
    return true;
}

SizedAlgorithm CommandLine::AlgorithmAndSize(int first) const {
    SizedAlgorithm sized;
    // The name is checked first, so an unknown algorithm is reported before a bad W or H. Both
    // sides are then held to that algorithm's own minSide..maxSide.
    sized.algorithm = FindAlgorithm(Text(Argument(first)));
    if (!sized.algorithm)
        Fail("unknown algorithm \"" + Text(Argument(first)) + "\"; use " + AlgorithmNames());
    sized.width = ParseInt(Argument(first + 1), "W");
    sized.height = ParseInt(Argument(first + 2), "H");
    const Algorithm& algorithm = *sized.algorithm;
    if (sized.width < algorithm.minSide || sized.width > algorithm.maxSide ||
        sized.height < algorithm.minSide || sized.height > algorithm.maxSide)
        Fail(std::string(algorithm.name) + " builds mazes of " + std::to_string(algorithm.minSide) +
             ".." + std::to_string(algorithm.maxSide) + " cells a side; " +
             std::to_string(sized.width) + " x " + std::to_string(sized.height) +
             " is outside that range");
    return sized;
}

core::ReadResult CommandLine::ReadMaze(int index) const {
    const QString& fileName = Argument(index);
    // The reader is given kMaxSide, and its failure is worded by ReadFailureLine with the same
    // limit.
    core::ReadResult result = core::ReadMazeFile(EncodeFileName(fileName), kMaxSide);
    if (!result.Ok()) Fail(ReadFailureLine(result, Text(fileName), kMaxSide));
    return result;
}

QString CommandLine::OutputName() const {
    const OutputSpec& spec = command_.output.value();
    // Without -o an optional output yields an empty name, which means standard output; a required
    // one fails, listing every form.
    if (!parser_.isSet(kOutput)) {
        if (spec.required)
            Fail(Text(command_.name) + " needs -o " +
                 Text(OutputForms(spec).join(QStringLiteral(" or -o "))));
        return {};
    }
    const QString fileName = parser_.value(kOutput);
    if (fileName.isEmpty()) Fail("-o needs a file name");
    if (spec.endings.isEmpty()) return fileName;
    // The ending is compared without case, so "maze.PNG" passes for ".png". Fail does not return,
    // so the function needs no final return.
    for (const QString& ending : spec.endings)
        if (fileName.endsWith(ending, Qt::CaseInsensitive)) return fileName;
    Fail("the " + Text(spec.what) + "'s name must end in " +
         Text(Listed(spec.endings, QStringLiteral(" or "))) + ", not \"" + Text(fileName) + "\"");
}

std::optional<std::uint32_t> CommandLine::Seed() const {
    if (!parser_.isSet(kSeed)) return std::nullopt;
    return ParseSeed(parser_.value(kSeed));
}

double CommandLine::Braid() const {
    if (!parser_.isSet(kBraid)) return 0;
    const QString text = parser_.value(kBraid);
    bool ok = false;
    const double p = text.toDouble(&ok);
    // NaN makes both range comparisons false, so the isfinite test is what keeps "nan" out; "inf"
    // is caught there too.
    if (!ok || !std::isfinite(p) || p < 0 || p > 1)
        Fail("--braid takes a number 0..1, not \"" + Text(text) + "\"");
    return p;
}

std::unique_ptr<core::RandomSource> CommandLine::RandomSource() const {
    // The conflict is checked first, so giving both fails even when either value alone would be
    // valid. The caller owns the source that is returned.
    if (parser_.isSet(kSeed) && parser_.isSet(kDraws)) Fail("give --seed or --draws, not both");
    if (const std::optional<std::uint32_t> seed = Seed())
        return std::make_unique<core::MersenneSource>(*seed);
    if (parser_.isSet(kDraws)) {
        const QString fileName = parser_.value(kDraws);
        const core::WholeFile file =
            core::ReadWholeFile(EncodeFileName(fileName), kMaxDrawsFileBytes);
        if (file.status != core::FileStatus::Ok)
            Fail("cannot read the draws file \"" + Text(fileName) + "\": " +
                 FileFailureReason(file.status, file.errorNumber, file.kind, file.size,
                                   kMaxDrawsFileBytes));
        DrawsParse parsed = ParseDraws(file.text);
        // `line` and `token` name the first entry that is not an unsigned 32-bit decimal; one bad
        // entry rejects the whole file.
        if (!parsed.ok)
            Fail("the draws file \"" + Text(fileName) + "\", line " + std::to_string(parsed.line) +
                 ": \"" + parsed.token + "\" is not a number 0..4294967295");
        return std::make_unique<core::SequenceSource>(std::move(parsed.values));
    }
    return std::make_unique<core::MersenneSource>();
}

void WarnOnOddSize(const SizedAlgorithm& sized, std::ostream& err) {
    // A warning only, for algorithms flagged warnsOnOddSize: 21 x 20 warns, while 20 x 20 builds
    // silently.
    if (sized.algorithm->warnsOnOddSize && (sized.width % 2 != 0 || sized.height % 2 != 0))
        err << "mazekit: " << kOddSizeWarning << '\n';
}

}  // namespace mazekit
