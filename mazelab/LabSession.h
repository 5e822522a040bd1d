// The lab's session: one recorded build, played forward and back a step at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "Generators.h"
#include "Mask.h"
#include "Maze.h"
#include "Solvers.h"
#include "StepObserver.h"

namespace mazelab {

// What the picture shows of a cell besides its walls: whether the algorithm
// holds it in its frontier or among its active cells (a stack, a walk, a list),
// or, for a solver, whether it has been there and left (backed out) or filled it in.
enum class CellMark : std::uint8_t { None, Frontier, Active, Visited, Filled };

// The chamber a division is cutting, corners inclusive; empty when right < left.
struct Chamber {
    int left = 0, top = 0, right = -1, bottom = -1;
    bool Empty() const { return right < left; }
    friend bool operator==(const Chamber&, const Chamber&) = default;
};

// Figures of the maze at the session's position, kept up to date step by step.
struct RunningCounts {
    long long joined = 0;    // cells with an open side
    long long deadEnds = 0;  // cells with exactly one
    friend bool operator==(const RunningCounts&, const RunningCounts&) = default;
};

// What to build: a generator with its options, the size and the seed.
struct BuildRequest {
    const registry::Generator* generator = nullptr;
    registry::BuildOptions options;
    int width = 0;
    int height = 0;
    std::uint32_t seed = 0;
    double braid = 0;  // the share of dead ends opened into loops afterwards, as mazekit --braid
};

// What to solve on a finished maze: a solver with its options, the ends, and the seed of a
// solver that draws.
struct SolveRequest {
    const registry::Solver* solver = nullptr;
    registry::SolveOptions options;
    core::CellPos start;
    core::CellPos goal;
    std::uint32_t seed = 0;
};

// One build and its record. The whole build runs first, each step it tells
// of recorded with what it changed; playing then applies or undoes records,
// so a step back never rebuilds. A step the user sees is one group of records:
// a change to the maze with the working state that goes with it.
class LabSession {
  public:
    // The largest area whose build is recorded step by step; above it a build
    // is shown finished. Above kEveryWalkStepArea a random walk's steps
    // between two openings play as one step.
    static constexpr long long kRecordedArea = 500LL * 500;
    static constexpr long long kEveryWalkStepArea = 100LL * 100;
    // A solver's run of more changes than this (a random mouse on a large maze) is shown
    // finished.
    static constexpr std::size_t kRecordedSolveSteps = std::size_t{1} << 22;

    // Builds as mazekit generate does with --seed (and --braid, and --mask when
    // request.options.mask is set: the session keeps a copy), recording the steps when the
    // generator tells them and the area is small enough. `keepGoing` is asked
    // now and then; when it answers false the build stops and the session is
    // left empty. Returns false when it was stopped. The session starts at its end.
    bool Build(const BuildRequest& request, const std::function<bool()>& keepGoing = {});
    // Runs a solver over `grid` as mazekit solve --seed does, recording its steps when the area
    // is small enough and the run not too long; the grid stays as it is, only the solver's
    // marks change. The session starts at its end.
    void Solve(const core::Maze& grid, int width, int height, const SolveRequest& request,
               const core::Mask& mask = {});
    // Shows a maze read from a file: finished, nothing recorded.
    void Show(core::Maze grid, int width, int height, core::Mask mask = {});
    void Clear();

    bool HasMaze() const { return width_ > 0; }
    // The session plays a solver's run, not a build.
    bool IsSolve() const { return solution_.has_value(); }
    // The solver's answer, for a session that IsSolve().
    const solvers::Solution& Solution() const { return *solution_; }
    // The ends a solver's run goes between, for a session that IsSolve().
    core::CellPos SolveStart() const { return solveStart_; }
    core::CellPos SolveGoal() const { return solveGoal_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // The cells the maze is on: Width() x Height(), or empty for the whole rectangle.
    const core::Mask& Mask() const { return mask_; }

    // The finished maze, as mazekit writes it (the file holds its first
    // Width() x Height() cells).
    const core::Maze& Finished() const { return finished_; }
    // The maze at the current position.
    const core::Maze& Current() const { return current_; }

    std::size_t StepCount() const { return stepCount_; }
    std::size_t Position() const { return position_; }
    bool AtStart() const { return position_ == 0; }
    bool AtEnd() const { return position_ == StepCount(); }

    bool Forward();
    bool Back();
    void ToStart();
    void ToEnd();
    void Seek(std::size_t position);

    // The label of the run the cell belongs to in a row-by-row build, 0 for none.
    int Label(int x, int y) const {
        return labels_[static_cast<std::size_t>(x) * static_cast<std::size_t>(height_) +
                       static_cast<std::size_t>(y)];
    }
    CellMark Mark(int x, int y) const {
        return static_cast<CellMark>(
            marks_[static_cast<std::size_t>(x) * static_cast<std::size_t>(height_) +
                   static_cast<std::size_t>(y)]);
    }
    // The maze's figures at the current position.
    const RunningCounts& Counts() const { return counts_; }
    // The same counted afresh from a grid, for a start and for the tests.
    static RunningCounts CountCells(const core::Maze& grid, int width, int height);
    // The algorithm's current cell, or (-1, -1).
    core::CellPos CurrentCell() const { return currentCell_; }
    const Chamber& CurrentChamber() const { return chamber_; }

    // The cells whose picture changed since the last call, so a window can
    // repaint them alone; `all` when too many changed (or a chamber moved) to list.
    struct Changes {
        std::vector<core::CellPos> cells;
        bool all = false;
    };
    Changes TakeChanges();

    // The memory the record takes and the changes it holds, for the benchmarks.
    std::size_t RecordBytes() const { return words_.size() * sizeof(std::uint32_t); }
    std::size_t RecordCount() const { return changeCount_; }

  private:
    // One change: the step as told, with what it replaced so it can be undone. The record
    // holds it packed (see LabSession.cpp), most in one 32-bit word.
    struct Change {
        core::StepKind kind = core::StepKind::Enter;
        int x = 0, y = 0;
        int direction = -1;               // the side of Open and Close
        std::uint8_t prior = 0;           // the mark or the label before
        std::uint8_t label = 0;           // the label a Label gives
        core::CellPos priorCell{-1, -1};  // the current cell, or the chamber's corner, before
        int run = 1;                      // Open and Close: sides in a row, from (x, y) on
    };

    void Reset(int width, int height);
    // Ends a build or a solve on its finished grid, the record played to its end.
    void Finish(core::Maze grid);
    // A step as the algorithm tells it; a walk's moves that play together wait for the next.
    void Tell(const core::Step& step);
    void Take(const core::Step& step);
    // Where the build's own view of a side is kept: its cell in sides_ and the bit it starts at.
    std::pair<std::size_t, int> SideOf(int x, int y, int direction) const;
    // Appends a change to the record; a side next in line after the last change's run of
    // the same kind joins it.
    void Append(const Change& change, bool startsStep);
    // A change from its word and the word before it (shifted down to its value), if any.
    Change Decode(std::uint32_t word, std::uint32_t extra) const;
    std::uint32_t CellCode(core::CellPos cell) const;
    core::CellPos CellOf(std::uint32_t code) const;
    // The mark a step leaves on its cell.
    CellMark MarkOf(core::StepKind kind) const;
    // Applies or undoes one change, each side of a run in turn.
    void Apply(const Change& change);
    void Undo(const Change& change);
    void ApplyOne(const Change& change);
    void UndoOne(const Change& change);
    // Sets a side to `closed`, keeping the counts of the two cells it divides.
    void SetSide(int x, int y, int direction, std::uint8_t closed);
    std::uint8_t& Flag(int x, int y, int direction);
    void Count(int x, int y, int sign);
    void Changed(const Change& change);
    std::uint8_t& MarkAt(int x, int y) {
        return marks_[static_cast<std::size_t>(x) * static_cast<std::size_t>(height_) +
                      static_cast<std::size_t>(y)];
    }
    std::uint8_t& LabelAt(int x, int y) {
        return labels_[static_cast<std::size_t>(x) * static_cast<std::size_t>(height_) +
                       static_cast<std::size_t>(y)];
    }

    int width_ = 0;
    int height_ = 0;
    core::Mask mask_;
    core::Maze finished_;
    core::Maze current_;
    std::vector<std::uint8_t> marks_;
    std::vector<std::uint8_t> labels_;
    core::CellPos currentCell_{-1, -1};
    Chamber chamber_;
    RunningCounts counts_;
    std::optional<solvers::Solution> solution_;
    core::CellPos solveStart_{-1, -1};
    core::CellPos solveGoal_{-1, -1};

    // The record. Kept in blocks, so that it grows as a build tells its steps without ever
    // holding two copies of itself.
    std::deque<std::uint32_t> words_;
    std::size_t stepCount_ = 0;
    std::size_t changeCount_ = 0;
    std::size_t position_ = 0;  // steps applied
    std::size_t cursor_ = 0;    // the words they took
    Changes changes_;
    // How the record being taken groups its steps.
    bool groupHasWall_ = false;
    bool groupIsWalk_ = false;
    bool groupIsChamber_ = false;
    bool walkStepsTogether_ = false;
    core::CellPos lastCell_{-1, -1};  // the cell of the last change taken
    std::optional<core::Step> pendingMove_;
    // While a build is recorded: each side it has told of, and how it left it.
    std::vector<std::uint8_t> sides_;
};

}  // namespace mazelab
