// How mazekit describes its commands: what each takes, the options several share, the help text.
#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <ostream>
#include <string>

namespace mazekit {

class CommandLine;

// A positional argument: its name in the usage line and its help.
struct Positional {
    QString name;
    QString help;
};

// What a command's -o writes. The one -o option is described from this.
struct OutputSpec {
    QString what;           // "maze file", "picture", "sheet"
    QStringList endings;    // the name must end in one of these (".png"); empty: any name
    bool required = false;  // without it, standard output
};

// One mazekit command: its texts, what it takes, and the function that runs it.
// Adding an option is one more entry in `options`, read in `run` through
// CommandLine; adding a command is one more Command in Cli.cpp's table. An
// option whose value name has two words ("W H") takes two values, one whose
// value name ends in "..." ("ALGO ...") every word up to the next option.
struct Command {
    QString name;
    QString summary;      // the line under its synopsis in mazekit --help
    QString description;  // the text at the top of mazekit NAME --help
    QList<Positional> arguments;
    QList<QCommandLineOption> options;  // -h and -o come on their own
    std::optional<OutputSpec> output;   // the command takes -o
    // Results to `out`, warnings to `err`; bad arguments Fail. Returns the exit status.
    int (*run)(const CommandLine& line, std::ostream& out, std::ostream& err);
    // Whether the last argument may repeat: survey's [ALGO ...] takes none or
    // more, stats' FILE ... one or more.
    enum class Repeat { No, NoneOrMore, OneOrMore } repeatLast = Repeat::No;
    // It lays out text with the system's fonts (the printed sheets' titles), so
    // mazekit starts a GUI application for it; every other command starts
    // without one and needs neither a display nor the platform plugins.
    bool needsFonts = false;
};

// The bytes of an argument as the shell passed them; Run escapes what it prints.
std::string Text(const QString& text);

// The parser's help, with the program named mazekit whatever path started it.
std::string HelpText(const QCommandLineParser& parser);

// The usage line of mazekit --help: "generate ALGO W H [--seed N] ... [-o FILE]".
std::string Synopsis(const Command& command);

// The names -o takes: FILE, or OUT with each ending ("OUT.png", "OUT.svg").
QStringList OutputForms(const OutputSpec& spec);
// The one -o option, described for what the command writes.
QCommandLineOption OutputOption(const OutputSpec& spec);
// "a, b or c".
QString Listed(const QStringList& items, const QString& last);

// The algorithms' names as a list: "prim, kruskal, depth or eller".
std::string AlgorithmNames();
// One line per algorithm, its name and its character.
std::string AlgorithmList();
// The solvers' names as a list, and one line per solver with its character and aliases.
std::string SolverNames();
std::string SolverList();
// ALGO W H, as generate and print take them.
QList<Positional> AlgorithmArguments();
// A maze file named `name` (FILE, IN ...).
Positional MazeFileArgument(const QString& name);

// Options more than one command takes, each declared here once.
QCommandLineOption HelpOption();  // -h, --help: every command and mazekit itself
// --seed N: the same `what` ("maze") on every machine.
QCommandLineOption SeedOption(const QString& what = QStringLiteral("maze"));
QCommandLineOption DrawsOption();  // a command with it also takes --seed
QCommandLineOption BraidOption();
// --method NAME: a solver of the table; `byDefault` says what runs without it (the table's
// first when empty).
QCommandLineOption MethodOption(const QString& byDefault = {});
QCommandLineOption JobsOption();  // how many threads a batch command builds on
// The names of the algorithms whose registry row takes a mask, "a, b and c".
std::string MaskTakers();
// --mask SOURCE, --mask-text TEXT and --mask-invert, their help naming the algorithms that take
// a mask.
QList<QCommandLineOption> MaskOptions();
// --difficulty easy|medium|hard, its help stating the measure and the bands; `count` says what
// is taken ("the first maze").
QCommandLineOption DifficultyOption(const QString& count);
// The options of the generators (growing-tree's --pick) and of the solvers (--hand), each
// named with the rows that take it.
QList<QCommandLineOption> GeneratorOptions();
QList<QCommandLineOption> SolverOptions();

}  // namespace mazekit
