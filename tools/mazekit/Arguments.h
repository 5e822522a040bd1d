// What every mazekit command uses to describe, read and check its arguments.
#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "Algorithms.h"
#include "Failure.h"
#include "MazeFile.h"
#include "RandomSource.h"

namespace mazekit {

// Ends the command with the message and the status.
[[noreturn]] inline void Fail(const std::string& message, int status = kBadInput) {
    throw Failure(message, status);
}

// The bytes of an argument as the shell passed them; Run escapes what it prints.
std::string Text(const QString& text);

// A whole number in plain decimal with an optional minus sign, within [min, max].
std::optional<long long> ParseNumber(const QString& text, long long min, long long max);

// A 32-bit whole number, or the command fails naming `what`.
int ParseInt(const QString& text, const std::string& what);

// A --seed value, 0..4294967295, or the command fails.
std::uint32_t ParseSeed(const QString& text);

// The parser's help, with the program named mazekit whatever path started it.
std::string HelpText(const QCommandLineParser& parser);

// The algorithms' names as a list: "prim, kruskal, depth or eller".
std::string AlgorithmNames();

// ---- describing a command ----

// A positional argument: its name in the usage line and its help.
struct Positional {
    QString name;
    QString help;
};

// ALGO W H, as generate and print take them.
QList<Positional> AlgorithmArguments();
// A maze file named `name` (FILE, IN ...).
Positional MazeFileArgument(const QString& name);

// What a command's -o writes. The one -o option is described from this.
struct OutputSpec {
    QString what;           // "maze file", "picture", "sheet"
    QStringList endings;    // the name must end in one of these (".png"); empty: any name
    bool required = false;  // without it, standard output
};

// Options more than one command takes, each declared here once.
QCommandLineOption HelpOption();  // -h, --help: every command and mazekit itself
QCommandLineOption SeedOption();
QCommandLineOption DrawsOption();  // a command with it also takes --seed
QCommandLineOption PickOption();   // growing-tree's way of picking its active cell
QCommandLineOption BraidOption();

class CommandLine;

// One mazekit command: its texts, what it takes, and the function that runs it.
// Adding an option is one more entry in `options`, read in `run` through
// CommandLine; adding a command is one more Command in Cli.cpp's table.
struct Command {
    QString name;
    QString summary;      // the line under its synopsis in mazekit --help
    QString description;  // the text at the top of mazekit NAME --help
    QList<Positional> arguments;
    QList<QCommandLineOption> options;  // -h and -o come on their own
    std::optional<OutputSpec> output;   // the command takes -o
    // Results to `out`, warnings to `err`; bad arguments Fail. Returns the exit status.
    int (*run)(const CommandLine& line, std::ostream& out, std::ostream& err);
    // The last argument is a list of any length, none included (survey's [ALGO ...]).
    bool listArguments = false;
    // Options that take two values, "--size W H"; Value gives them as "W H".
    QStringList pairedOptions = {};
};

// The usage line of mazekit --help: "generate ALGO W H [--seed N] ... [-o FILE]".
std::string Synopsis(const Command& command);

// A built maze's algorithm and size, checked against the algorithm's range.
struct SizedAlgorithm {
    const Algorithm* algorithm = nullptr;
    int width = 0;
    int height = 0;
};

// One command's arguments, parsed against its Command, and the readers every command shares.
class CommandLine {
  public:
    explicit CommandLine(const Command& command);

    // Parses arguments[0] (the program), the command's name and what follows;
    // fails on an unknown option or a wrong number of arguments. Returns false
    // when help was asked for; it has then been printed to `out`.
    bool Parse(const QStringList& arguments, std::ostream& out);

    const Command& Described() const { return command_; }
    // The positional argument `index` (0: the first after the command's name).
    const QString& Argument(int index) const { return arguments_.at(index); }
    int ArgumentCount() const { return static_cast<int>(arguments_.size()); }
    bool IsSet(const QString& option) const { return parser_.isSet(option); }
    QString Value(const QString& option) const { return parser_.value(option); }

    // ALGO W H from the positional argument `first` on: a known algorithm and a
    // size it builds, or the command fails.
    SizedAlgorithm AlgorithmAndSize(int first = 0) const;
    // The maze in the file named by argument `index`, read all or nothing by the
    // suite's reader, 1..kMaxSide cells a side, or the command fails.
    core::ReadResult ReadMaze(int index) const;
    // The file -o names, checked against the command's OutputSpec; empty when
    // -o is not given and not required.
    QString OutputName() const;
    // The --seed value, if given.
    std::optional<std::uint32_t> Seed() const;
    // The --braid value, 0..1; 0 when not given.
    double Braid() const;
    // The draws: the default source seeded from the clock, a fixed --seed, or
    // the sequence in the --draws file.
    std::unique_ptr<core::RandomSource> RandomSource() const;

  private:
    // The message's tail that points to the command's help.
    std::string See() const;

    const Command& command_;
    QCommandLineParser parser_;
    QStringList arguments_;
};

// What the build takes besides its size: the --pick value, checked against the algorithm.
BuildOptions ReadBuildOptions(const CommandLine& line, const Algorithm& algorithm);

// The depth-first window's warning, on `err`, when it would warn about this size.
void WarnOnOddSize(const SizedAlgorithm& sized, std::ostream& err);

}  // namespace mazekit
