#include "CommandLine.h"

#include <QFileInfo>
#include <cmath>

#include "BoundedFile.h"
#include "Draws.h"
#include "FileNames.h"
#include "Limits.h"
#include "MaskMessages.h"
#include "Messages.h"
#include "Parallel.h"
#include "PictureMask.h"
#include "TextMask.h"

namespace mazekit {

namespace {

// A cap of 256 << 20 = 268435456 bytes on the --draws file, passed to ReadWholeFile and named in
// its failure message.
constexpr std::uint64_t kMaxDrawsFileBytes = std::uint64_t{256} << 20;

// What a negative number is parsed as, with its place among them: a private-use character that
// starts no option.
const QString kStandIn = QStringLiteral("\uE000");

// How many values the option takes at `at` in `given`: one per word of its value name ("W H":
// two); a value name that ends in "..." ("ALGO ...") takes every word up to the next option.
qsizetype ValuesOf(const QCommandLineOption& option, const QStringList& given, qsizetype at) {
    // With the value name "W H" this returns 1 space + 1 = 2. A name ending in "..." instead
    // counts the following words up to the first one that starts with '-', so a negative number
    // also ends that run.
    const QString& name = option.valueName();
    if (name.isEmpty()) return 0;
    if (!name.endsWith(u"...")) return name.count(u' ') + 1;
    qsizetype values = 0;
    while (at + values + 1 < given.size() && !given[at + values + 1].startsWith(u'-'))
        ++values;
    return values;
}

}  // namespace

// At most 12 digits are read, so toLongLong cannot overflow: 999999999999 fits in a long long.
// "+5", a lone "-" and "--5" are all refused, while "-0" gives 0.
std::optional<long long> ParseNumber(const QString& text, long long min, long long max) {
    const QString digits = text.startsWith(u'-') ? text.mid(1) : text;
    if (digits.isEmpty() || digits.size() > 12) return std::nullopt;
    for (QChar c : digits)
        if (c < u'0' || c > u'9') return std::nullopt;
    const long long value = text.startsWith(u'-') ? -digits.toLongLong() : digits.toLongLong();
    if (value < min || value > max) return std::nullopt;
    return value;
}

int ParseInt(const QString& text, const std::string& what) {
    const std::optional<long long> value = ParseNumber(text, INT32_MIN, INT32_MAX);
    if (!value) Fail(what + " must be a whole number, not \"" + Text(text) + "\"");
    return static_cast<int>(*value);
}

// A leading minus is refused before ParseNumber runs, so "-0" fails here even though its value, 0,
// is in range.
std::uint32_t ParseSeed(const QString& text) {
    const std::optional<long long> value =
        text.startsWith(u'-') ? std::nullopt : ParseNumber(text, 0, UINT32_MAX);
    if (!value) Fail("--seed takes a number 0..4294967295, not \"" + Text(text) + "\"");
    return static_cast<std::uint32_t>(*value);
}

// The command's own name is declared as the first positional argument, so it appears in the help.
// It is also positionalArguments()[0], which Parse skips. An empty syntax lets Qt show the
// argument's name as it is.
CommandLine::CommandLine(const Command& command) : command_(command) {
    parser_.setApplicationDescription(command.description);
    parser_.addOption(HelpOption());
    parser_.addPositionalArgument(command.name, QStringLiteral("The command."), command.name);
    for (qsizetype i = 0; i < command.arguments.size(); ++i) {
        const Positional& argument = command.arguments[i];
        const bool last = i + 1 == command.arguments.size();
        QString syntax;
        if (last && command.repeatLast == Command::Repeat::NoneOrMore)
            syntax = QStringLiteral("[%1 ...]").arg(argument.name);
        else if (last && command.repeatLast == Command::Repeat::OneOrMore)
            syntax = QStringLiteral("%1 ...").arg(argument.name);
        parser_.addPositionalArgument(argument.name, argument.help, syntax);
    }
    parser_.addOptions(command.options);
    // -o is declared only for a command that has an OutputSpec. OutputName reads
    // command_.output.value(), so only such a command may call it.
    if (command.output) parser_.addOption(OutputOption(*command.output));
}

QString CommandLine::Restored(const QString& text) const {
    if (!text.startsWith(kStandIn)) return text;
    const qsizetype index = text.mid(kStandIn.size()).toLongLong();
    return index >= 0 && index < negatives_.size() ? negatives_[index] : text;
}

std::string CommandLine::See() const {
    return " (see mazekit " + Text(command_.name) + " --help)";
}

// First pass: "--size 10 20" becomes "--size", "10 20", because Qt's parser takes one value per
// option. Only "--" long names are joined. An option with fewer than two values, or with too few
// words left after it, is passed on as it is, so Qt reports the problem itself.
bool CommandLine::Parse(const QStringList& given, std::ostream& out) {
    // Qt's parser takes one value an option: "--size W H" reaches it as one
    // value, "W H", for an option whose value name says it takes two or more.
    QStringList arguments;
    for (qsizetype i = 0; i < given.size(); ++i) {
        arguments << given[i];
        if (!given[i].startsWith(u"--")) continue;
        for (const QCommandLineOption& option : command_.options) {
            if (!option.names().contains(given[i].mid(2))) continue;
            const qsizetype values = ValuesOf(option, given, i);
            if (values < 2 || i + values >= given.size()) continue;
            arguments << given.mid(i + 1, values).join(u' ');
            // Skips the words that were just joined into one value.
            i += values;
            break;
        }
    }
    // A negative number ("-5", "-1,2") is an argument or a value, never an option: it goes
    // through the parser as a stand-in, so a size out of range is told as that.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument.size() < 2 || argument[0] != u'-' || !argument[1].isDigit()) continue;
        negatives_ << argument;
        arguments[i] = kStandIn + QString::number(negatives_.size() - 1);
    }
    // Qt's message for an unknown option or a missing value gets the pointer to this command's
    // help appended.
    if (!parser_.parse(arguments)) Fail(Text(parser_.errorText()) + See());
    if (parser_.isSet(QStringLiteral("help"))) {
        out << HelpText(parser_);
        return false;
    }
    // mid(1) drops the command's name, so Argument(0) is the first word after it.
    for (const QString& argument : parser_.positionalArguments().mid(1))
        arguments_ << Restored(argument);
    // A last argument that repeats may be left out when it takes none.
    const qsizetype wanted =
        command_.arguments.size() - (command_.repeatLast == Command::Repeat::NoneOrMore ? 1 : 0);
    if (arguments_.size() < wanted) {
        QStringList names;
        for (const Positional& argument : command_.arguments)
            names << argument.name;
        Fail(Text(command_.name) + " needs " + Text(names.join(u' ')) + See());
    }
    // Extra words are allowed only when the last argument repeats.
    if (arguments_.size() > wanted && command_.repeatLast == Command::Repeat::No)
        Fail("unexpected argument \"" + Text(arguments_.at(wanted)) + "\"" + See());
    return true;
}

// Reads ALGO, W and H at positions first, first+1 and first+2; Argument uses at(), so Parse must
// have guaranteed that those positions exist. Both sides are checked against the row's
// minSide..maxSide, and the message names the range and the size given.
SizedAlgorithm CommandLine::AlgorithmAndSize(int first) const {
    SizedAlgorithm sized;
    sized.algorithm = registry::FindGenerator(Text(Argument(first)));
    if (!sized.algorithm)
        Fail("unknown algorithm \"" + Text(Argument(first)) + "\"; use " + AlgorithmNames());
    sized.width = ParseInt(Argument(first + 1), "W");
    sized.height = ParseInt(Argument(first + 2), "H");
    const registry::Generator& algorithm = *sized.algorithm;
    if (sized.width < algorithm.minSide || sized.width > algorithm.maxSide ||
        sized.height < algorithm.minSide || sized.height > algorithm.maxSide)
        Fail(std::string(algorithm.name) + " builds mazes of " + std::to_string(algorithm.minSide) +
             ".." + std::to_string(algorithm.maxSide) + " cells a side; " +
             std::to_string(sized.width) + " x " + std::to_string(sized.height) +
             " is outside that range");
    return sized;
}

namespace {

// The options `declared` that are set, read into the row's options: each must be the row's own.
template <class Options, class Row>
Options OptionsGiven(const CommandLine& line, const QList<QCommandLineOption>& declared,
                     const std::vector<Row>& rows, const Row& row) {
    Options options;
    for (const QCommandLineOption& known : declared) {
        const QString name = known.names().constFirst();
        if (!line.IsSet(name)) continue;
        const auto* option = registry::FindOption(row, Text(name));
        if (!option) {
            QStringList takers;
            for (const Row& other : rows)
                if (registry::FindOption(other, Text(name))) takers << other.name;
            Fail("--" + Text(name) + " is for " + Text(Listed(takers, QStringLiteral(" and "))) +
                 ", not " + row.name);
        }
        const std::string value = Text(line.Value(name));
        if (!option->read(value, options))
            Fail("--" + Text(name) + " is " + option->values + ", not \"" + value + "\"");
    }
    return options;
}

}  // namespace

registry::BuildOptions CommandLine::BuildOptions(const registry::Generator& generator) const {
    return OptionsGiven<registry::BuildOptions>(*this, GeneratorOptions(), registry::Generators(),
                                                generator);
}

ChosenSolver CommandLine::Solver() const {
    // Without --method, the first solver in the registry table is used and there is no alias.
    if (!IsSet(QStringLiteral("method"))) return {&registry::Solvers().front(), nullptr};
    const std::string name = Text(Value(QStringLiteral("method")));
    const registry::Solver* solver = registry::FindSolver(name);
    if (!solver) Fail("unknown solver \"" + name + "\"; use " + SolverNames());
    // The alias is looked up by the same name, so it is null when the solver was named by its own
    // name.
    return {solver, registry::FindSolverAlias(name)};
}

registry::SolveOptions CommandLine::SolveOptions(const registry::Solver& solver) const {
    return OptionsGiven<registry::SolveOptions>(*this, SolverOptions(), registry::Solvers(),
                                                solver);
}

// A read that does not succeed becomes one failure line naming the file and the kMaxSide limit.
core::ReadResult CommandLine::ReadMaze(int index) const {
    const QString& fileName = Argument(index);
    core::ReadResult result =
        core::ReadMazeFile(EncodeFileName(fileName), kMaxSide, core::kSuiteReading);
    if (!result.Ok()) Fail(ReadFailureLine(result, Text(fileName), kMaxSide));
    return result;
}

core::CellPos CommandLine::Cell(const QString& option, int width, int height) const {
    const QString text = Value(option);
    const std::string name = "--" + Text(option);
    const QStringList parts = text.split(u',');
    const std::optional<long long> x =
        parts.size() == 2 ? ParseNumber(parts[0], INT32_MIN, INT32_MAX) : std::nullopt;
    const std::optional<long long> y =
        parts.size() == 2 ? ParseNumber(parts[1], INT32_MIN, INT32_MAX) : std::nullopt;
    if (!x || !y) Fail(name + " takes a cell as X,Y, not \"" + Text(text) + "\"");
    const core::CellPos cell{static_cast<int>(*x), static_cast<int>(*y)};
    if (!core::InArea(cell.x, cell.y, width, height))
        Fail(name + " " + Text(text) + " lies outside the " + std::to_string(width) + " x " +
             std::to_string(height) + " maze");
    return cell;
}

// A missing -o fails only when the spec requires it; the message lists every accepted form. The
// name must end in one of the spec's endings, compared regardless of case, unless the spec lists
// none.
QString CommandLine::OutputName() const {
    const OutputSpec& spec = command_.output.value();
    if (!parser_.isSet(QStringLiteral("output"))) {
        if (spec.required)
            Fail(Text(command_.name) + " needs -o " +
                 Text(OutputForms(spec).join(QStringLiteral(" or -o "))));
        return {};
    }
    const QString fileName = Value(QStringLiteral("output"));
    if (fileName.isEmpty()) Fail("-o needs a file name");
    if (spec.endings.isEmpty()) return fileName;
    for (const QString& ending : spec.endings)
        if (fileName.endsWith(ending, Qt::CaseInsensitive)) return fileName;
    Fail("the " + Text(spec.what) + "'s name must end in " +
         Text(Listed(spec.endings, QStringLiteral(" or "))) + ", not \"" + Text(fileName) + "\"");
}

std::optional<std::uint32_t> CommandLine::Seed() const {
    if (!parser_.isSet(QStringLiteral("seed"))) return std::nullopt;
    return ParseSeed(Value(QStringLiteral("seed")));
}

// The isfinite test is needed because comparisons with NaN are false, so "nan" would otherwise
// pass the range check.
double CommandLine::Braid() const {
    if (!parser_.isSet(QStringLiteral("braid"))) return 0;
    const QString text = Value(QStringLiteral("braid"));
    bool ok = false;
    const double p = text.toDouble(&ok);
    if (!ok || !std::isfinite(p) || p < 0 || p > 1)
        Fail("--braid takes a number 0..1, not \"" + Text(text) + "\"");
    return p;
}

// Values outside 1..kMaxJobs, "0" and negatives included, fail the command.
int CommandLine::Jobs() const {
    if (!parser_.isSet(QStringLiteral("jobs"))) return DefaultJobs();
    const QString text = Value(QStringLiteral("jobs"));
    const std::optional<long long> jobs = ParseNumber(text, 1, kMaxJobs);
    if (!jobs)
        Fail("--jobs takes a number 1.." + std::to_string(kMaxJobs) + ", not \"" + Text(text) +
             "\"");
    return static_cast<int>(*jobs);
}

// --seed and --draws together fail the command. A seed gives a seeded MersenneSource. A draws file
// is read up to kMaxDrawsFileBytes and parsed, and its values become a SequenceSource, which can
// run out. With neither option, the default MersenneSource is used.
std::unique_ptr<core::RandomSource> CommandLine::RandomSource() const {
    const QString seed = QStringLiteral("seed"), draws = QStringLiteral("draws");
    if (parser_.isSet(seed) && parser_.isSet(draws)) Fail("give --seed or --draws, not both");
    if (const std::optional<std::uint32_t> value = Seed())
        return std::make_unique<core::MersenneSource>(*value);
    if (parser_.isSet(draws)) {
        const QString fileName = Value(draws);
        const core::WholeFile file =
            core::ReadWholeFile(EncodeFileName(fileName), kMaxDrawsFileBytes);
        if (file.status != core::FileStatus::Ok)
            Fail("cannot read the draws file \"" + Text(fileName) + "\": " +
                 FileFailureReason(file.status, file.errorNumber, file.kind, file.size,
                                   kMaxDrawsFileBytes));
        DrawsParse parsed = ParseDraws(file.text);
        // ParseDraws reports the first bad token and its line, counted from 1.
        if (!parsed.ok)
            Fail("the draws file \"" + Text(fileName) + "\", line " + std::to_string(parsed.line) +
                 ": \"" + parsed.token + "\" is not a number 0..4294967295");
        return std::make_unique<core::SequenceSource>(std::move(parsed.values));
    }
    return std::make_unique<core::MersenneSource>();
}

namespace {

// The option names shared by MaskAsked and Mask, so both test the same options.
const QString kMask = QStringLiteral("mask"), kMaskText = QStringLiteral("mask-text"),
              kMaskInvert = QStringLiteral("mask-invert");

// Whether a mask is asked for; fails on options that do not go together.
bool MaskAsked(const CommandLine& line) {
    const bool file = line.IsSet(kMask), text = line.IsSet(kMaskText);
    if (file && text) Fail("give --mask or --mask-text, not both");
    if (!file && !text && line.IsSet(kMaskInvert))
        Fail("--mask-invert needs --mask or --mask-text");
    return file || text;
}

}  // namespace

void RequireMaskTaker(const registry::Generator& generator) {
    if (generator.takesMask) return;
    const std::string takers = MaskTakers();
    Fail(std::string(generator.name) + " builds only whole rectangles, not on a mask; " +
         (takers.empty() ? std::string("no algorithm builds on one yet")
                         : takers + " build on masks"));
}

// The order of checks matters. MaskAsked runs first, so conflicting options are reported even
// without a generator. A generator that takes no mask is refused before any file is read. A file
// source keeps only its file name for titles, while text is converted to UTF-32 for TextMask, then
// sized and inverted by Finished.
ChosenMask CommandLine::Mask(int width, int height, const registry::Generator* generator) const {
    if (!MaskAsked(*this)) return {};
    if (generator) RequireMaskTaker(*generator);
    const bool file = IsSet(kMask);
    const bool invert = IsSet(kMaskInvert);
    ChosenMask chosen;
    shapes::MaskResult result;
    std::string source;
    if (file) {
        const QString name = Value(kMask);
        result = shapes::MaskFromFile(EncodeFileName(name), width, height, invert);
        source = "the mask \"" + Text(name) + "\"";
        chosen.source = QFileInfo(name).fileName();
    } else {
        const QString given = Value(kMaskText);
        const std::u32string characters = given.toStdU32String();
        result =
            shapes::Finished(shapes::TextMask(characters, width, height), width, height, invert);
        source = "--mask-text \"" + Text(given) + "\"";
        chosen.source = QStringLiteral("\"%1\"").arg(given);
    }
    if (!result.Ok()) Fail(MaskFailureLine(result, source, width, height));
    chosen.mask = std::move(result.mask);
    return chosen;
}

std::optional<analysis::DifficultyBand> CommandLine::Difficulty() const {
    if (!IsSet(QStringLiteral("difficulty"))) return std::nullopt;
    const QString name = Value(QStringLiteral("difficulty"));
    // FindBand decides which names are accepted; the message lists easy, medium and hard.
    const std::optional<analysis::DifficultyBand> band = analysis::FindBand(Text(name));
    if (!band) Fail("--difficulty is easy, medium or hard, not \"" + Text(name) + "\"");
    return band;
}

// A build on a mask skips the check. Otherwise, with w=5 and h=4, the suggestions are 5-1 x 4-0 =
// "4 x 4" and 5+1 x 4+0 = "6 x 4": each odd side is rounded down and up to the nearest even side.
void RefuseCellsApart(const SizedAlgorithm& sized, const ChosenMask& mask) {
    const int w = sized.width, h = sized.height;
    if (mask.Pointer() || !registry::LeavesCellsApart(*sized.algorithm, w, h)) return;
    const auto size = [](int width, int height) {
        return std::to_string(width) + " x " + std::to_string(height);
    };
    Fail(std::string(sized.algorithm->name) + " builds even sizes only: at " + size(w, h) +
         " its far corner would be cut off from the start, with no way through; try " +
         size(w - w % 2, h - h % 2) + " or " + size(w + w % 2, h + h % 2));
}

}  // namespace mazekit
