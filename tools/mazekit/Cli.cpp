/*
 * Runs one mazekit command line and turns it into an exit status. Run first parses with a
 * top-level QCommandLineParser that knows only --help and --list. It then finds the command by
 * name in the static Commands() table, builds a CommandLine from that Command and hands it the
 * remaining words. Any Failure thrown on that path, including from the command's run function, is
 * caught in Run and printed as one line on err. NeedsFonts reads the same table without parsing,
 * so a caller can decide before calling Run whether a GUI application has to exist.
 */
#include "Cli.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <new>

#include "CommandLine.h"
#include "Commands.h"
#include "Difficulty.h"
#include "Generators.h"
#include "PrintableText.h"
#include "Solvers.h"

namespace mazekit {

namespace {

// Every command, in the order mazekit --help lists them. A new command is one
// more line here.
const std::vector<Command>& Commands() {
    // A function-local static is built once, on the first call. Every later call returns the same
    // vector, so references to its Command rows stay valid for the life of the program.
    static const std::vector<Command> commands = {
        GenerateCommand(), SolveCommand(),  ConvertCommand(), RenderCommand(),
        StatsCommand(),    SurveyCommand(), RaceCommand(),    PrintCommand(),
    };
    return commands;
}

// What --list names, one a line, for scripts and the shell's completion.
const char* const kLists = "algorithms, solvers or commands";

// Each name is followed by a newline, so "--list solvers" gives one name a line with a trailing
// line end. Any WHAT other than the three words fails the command instead of printing nothing.
std::string NamesOf(const QString& what) {
    std::string names;
    if (what == u"algorithms") {
        for (const registry::Generator& generator : registry::Generators())
            names += std::string(generator.name) + "\n";
    } else if (what == u"solvers") {
        for (const registry::Solver& solver : registry::Solvers())
            names += std::string(solver.name) + "\n";
    } else if (what == u"commands") {
        for (const Command& command : Commands())
            names += Text(command.name) + "\n";
    } else {
        Fail("--list takes " + std::string(kLists) + ", not \"" + Text(what) + "\"");
    }
    return names;
}

// Adds, after Qt's own option help, each command's synopsis and summary, the algorithm and solver
// lists, the mask takers, the difficulty thresholds and the exit statuses.
std::string MainHelp(const QCommandLineParser& parser) {
    std::string text = HelpText(parser);
    text += "\nCommands:\n";
    for (const Command& command : Commands())
        text += "  " + Synopsis(command) + "\n      " + Text(command.summary) + "\n";
    text += "\nAlgorithms (ALGO of generate, print, survey and race):\n" + AlgorithmList();
    text += "\nSolvers (--method of solve and render, SOLVER of race):\n" + SolverList();
    // MaskTakers is empty when no generator row takes a mask; the help then says "none yet" rather
    // than leaving a gap.
    const std::string takers = MaskTakers();
    text +=
        "\nShapes: generate, print, survey and race build on a mask, --mask SOURCE (ASCII art\n"
        "or a picture) or --mask-text TEXT, with these algorithms:\n  " +
        (takers.empty() ? std::string("none yet") : takers) +
        ".\nDifficulty: generate and print --difficulty easy|medium|hard pick mazes by\n"
        "floor(100 x solution cells / longest-path cells): easy below " +
        std::to_string(analysis::kMediumFrom) + ", hard from " +
        std::to_string(analysis::kHardFrom) + ".\n";
    text +=
        "\n'mazekit COMMAND --help' describes one command.\n"
        "Exit status: 0 done, 1 no path (solve), 2 bad arguments or a bad file,\n"
        "3 the draw sequence ran out.\n";
    return text;
}

}  // namespace

bool NeedsFonts(const QStringList& arguments) {
    // The command is the first argument that is not an option; none comes before it but
    // --help and --list WHAT, and neither runs a command.
    const QStringList rest = arguments.mid(1);
    // "mazekit --list solvers" and "mazekit --help" start with an option, so no command runs and
    // no fonts are needed.
    if (rest.isEmpty() || rest.first().startsWith(u'-')) return false;
    // A help flag anywhere, even after the command ("mazekit print --help"), only prints help, so
    // no fonts are needed.
    if (rest.contains(QStringLiteral("--help")) || rest.contains(QStringLiteral("-h")))
        return false;
    for (const Command& command : Commands())
        if (command.name == rest.first()) return command.needsFonts;
    // An unknown command needs no fonts; Run reports it as an error.
    return false;
}

int Run(const QStringList& arguments, std::ostream& out, std::ostream& err) {
    try {
        QCommandLineParser parser;
        parser.setApplicationDescription(
            "Runs the maze suite's algorithms without a window: the same code the windows run.");
        parser.addOption(HelpOption());
        const QCommandLineOption list(
            "list", QStringLiteral("Print the names of the %1, one a line.").arg(kLists), "WHAT");
        parser.addOption(list);
        parser.addPositionalArgument("command", "The command to run (see below).",
                                     "COMMAND [ARGUMENTS]");
        // Once the command's name is seen, everything after it, options included, stays
        // positional. "generate prims 10 10 --seed 5" is therefore not refused here; its options
        // are parsed later by CommandLine.
        parser.setOptionsAfterPositionalArgumentsMode(
            QCommandLineParser::ParseAsPositionalArguments);
        if (!parser.parse(arguments)) Fail(Text(parser.errorText()) + " (see mazekit --help)");
        const QStringList rest = parser.positionalArguments();
        // Help is checked before --list, so "--help --list x" prints the help and ignores the bad
        // list name.
        if (parser.isSet(QStringLiteral("help"))) {
            out << MainHelp(parser);
            return kSuccess;
        }
        if (parser.isSet(list)) {
            if (!rest.isEmpty()) Fail("--list takes no command (see mazekit --help)");
            out << NamesOf(parser.value(list));
            return kSuccess;
        }
        if (rest.isEmpty()) Fail("no command given (see mazekit --help)");
        for (const Command& command : Commands()) {
            if (rest.first() != command.name) continue;
            CommandLine line(command);
            // The program's name goes back in front so that CommandLine sees the same layout:
            // program, command name, then the command's own words. A false return means that
            // command's help was printed, which counts as success.
            if (!line.Parse(QStringList{arguments.value(0)} + rest, out)) return kSuccess;
            return command.run(line, out, err);
        }
        // Reached only when no command in the table has this name.
        Fail("unknown command \"" + Text(rest.first()) + "\" (see mazekit --help)");
    } catch (const Failure& failure) {
        // Names and tokens come from outside: nothing in them may steer the terminal.
        err << "mazekit: " << core::PrintableText(failure.what()) << '\n';
        // Each Failure carries its own status, for example 2 for bad arguments or 3 when the draw
        // sequence runs out.
        return failure.Status();
    } catch (const std::bad_alloc&) {
        err << "mazekit: not enough memory\n";
        // Running out of memory is reported with the bad-input status, as one line like any other
        // failure.
        return kBadInput;
    }
}

}  // namespace mazekit
