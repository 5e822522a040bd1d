// How mazekit reads one command's arguments: the parser over its Command, and the readers every
// command shares.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "CellPos.h"
#include "Difficulty.h"
#include "Failure.h"
#include "Generators.h"
#include "Help.h"
#include "Mask.h"
#include "MazeFile.h"
#include "RandomSource.h"
#include "Solvers.h"

namespace mazekit {

// A whole number in plain decimal with an optional minus sign, within [min, max].
std::optional<long long> ParseNumber(const QString& text, long long min, long long max);

// A 32-bit whole number, or the command fails naming `what`.
int ParseInt(const QString& text, const std::string& what);

// A --seed value, 0..4294967295, or the command fails.
std::uint32_t ParseSeed(const QString& text);

// A built maze's generator and size, checked against the generator's range.
struct SizedAlgorithm {
    const registry::Generator* algorithm = nullptr;
    int width = 0;
    int height = 0;
};

// The solver --method names, and the alias it was named by, if any.
struct ChosenSolver {
    const registry::Solver* solver = nullptr;
    const registry::SolverAlias* alias = nullptr;
};

// The mask --mask or --mask-text gives, and a few words on where it came from for titles
// ("heart.png" without its folder, "\"ANNA\""); an empty mask and no words when none is given.
struct ChosenMask {
    core::Mask mask;
    QString source;
    // What BuildOptions::mask takes: null for no mask.
    const core::Mask* Pointer() const { return mask.Empty() ? nullptr : &mask; }
};

// Fails unless the generator's registry row takes a mask, naming those that do.
void RequireMaskTaker(const registry::Generator& generator);

// One command's arguments, parsed against its Command.
class CommandLine {
  public:
    explicit CommandLine(const Command& command);

    // Parses arguments[0] (the program), the command's name and what follows;
    // fails on an unknown option or a wrong number of arguments. Returns false
    // when help was asked for; it has then been printed to `out`.
    bool Parse(const QStringList& arguments, std::ostream& out);

    // The positional argument `index` (0: the first after the command's name).
    const QString& Argument(int index) const { return arguments_.at(index); }
    int ArgumentCount() const { return static_cast<int>(arguments_.size()); }
    bool IsSet(const QString& option) const { return parser_.isSet(option); }
    // An option's value; an option of two values gives them as "W H".
    QString Value(const QString& option) const { return Restored(parser_.value(option)); }

    // ALGO W H from the positional argument `first` on: a known algorithm and a
    // size it builds, or the command fails.
    SizedAlgorithm AlgorithmAndSize(int first = 0) const;
    // What the build takes besides its size: the generator's options given, each
    // checked against the generator, or the command fails.
    registry::BuildOptions BuildOptions(const registry::Generator& generator) const;
    // The solver --method names, by name or alias (the table's first when not given), or the
    // command fails.
    ChosenSolver Solver() const;
    // The solver's options given (--hand), each checked against the solver, or the command fails.
    registry::SolveOptions SolveOptions(const registry::Solver& solver) const;
    // The maze in the file named by argument `index`, with its mask if it has
    // one, read all or nothing by the suite's reader, 1..kMaxSide cells a side,
    // or the command fails.
    core::ReadResult ReadMaze(int index) const;
    // The option's value as a cell "X,Y" inside a width x height maze, or the command fails.
    core::CellPos Cell(const QString& option, int width, int height) const;
    // The file -o names, checked against the command's OutputSpec; empty when
    // -o is not given and not required.
    QString OutputName() const;
    // The --seed value, if given.
    std::optional<std::uint32_t> Seed() const;
    // The --braid value, 0..1; 0 when not given.
    double Braid() const;
    // The mask --mask or --mask-text (with --mask-invert) gives for a width x height maze, or
    // the command fails with why; with a `generator`, one whose row takes no mask is refused
    // first.
    ChosenMask Mask(int width, int height, const registry::Generator* generator = nullptr) const;
    // The --difficulty band, if given, or the command fails.
    std::optional<analysis::DifficultyBand> Difficulty() const;
    // The --jobs value, 1..kMaxJobs; one a core when not given.
    int Jobs() const;
    // The draws: the default source seeded from the clock, a fixed --seed, or
    // the sequence in the --draws file.
    std::unique_ptr<core::RandomSource> RandomSource() const;

  private:
    // The message's tail that points to the command's help.
    std::string See() const;
    // The argument given where Parse put a stand-in for a negative number; else the text.
    QString Restored(const QString& text) const;

    const Command& command_;
    QCommandLineParser parser_;
    QStringList arguments_;
    // Qt's parser takes "-5" for options; such arguments reach it as stand-ins.
    QStringList negatives_;
};

// Fails when the build would leave its far corner apart from its first cell, with no way
// through (depth at an odd side, see registry::LeavesCellsApart), naming the sizes it takes.
// A build on a mask is never apart.
void RefuseCellsApart(const SizedAlgorithm& sized, const ChosenMask& mask);

}  // namespace mazekit
