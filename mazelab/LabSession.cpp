#include "LabSession.h"

#include <algorithm>
#include <utility>

#include "Braid.h"
#include "RandomSource.h"

namespace mazelab {

namespace {

using core::StepKind;

// How often a build asks whether to go on, in steps.
constexpr std::size_t kAskEvery = 4096;

bool IsWall(StepKind kind) {
    return kind == StepKind::Open || kind == StepKind::Close;
}

bool IsWalk(StepKind kind) {
    return kind == StepKind::Enter || kind == StepKind::Move;
}

// The steps that put the algorithm in their cell: it is drawn where it acts, so a walk carved or
// wiped, or a stack backed out of, shows the cell it now works on.
bool MovesCurrent(StepKind kind) {
    return IsWalk(kind) || kind == StepKind::Back;
}

}  // namespace

bool LabSession::Build(const BuildRequest& request, const std::function<bool()>& keepGoing) {
    // Taken before Clear(), which would drop a mask the request points at in this session.
    core::Mask mask = request.options.mask ? *request.options.mask : core::Mask{};
    registry::BuildOptions options = request.options;
    if (options.mask) options.mask = &mask;
    Clear();
    const registry::Generator& generator = *request.generator;
    core::MersenneSource random(request.seed);
    // As mazekit: the programs seed from the clock when they start, which a fixed seed ignores.
    random.Randomize();
    const bool record = generator.buildWatched != nullptr &&
                        static_cast<long long>(request.width) * request.height <= kRecordedArea;

    std::vector<core::Step> steps;
    std::size_t told = 0;
    bool stopped = false;
    const bool walkStepsTogether =
        static_cast<long long>(request.width) * request.height > kEveryWalkStepArea;
    const core::StepFunction observe = [&](const core::Step& step) {
        // Where a walk's steps play together, a move that only follows another
        // replaces it: a plain walk draws no trail.
        if (record && walkStepsTogether && step.kind == StepKind::Move && !steps.empty() &&
            steps.back().kind == StepKind::Move)
            steps.back() = step;
        else if (record)
            steps.push_back(step);
        if (++told % kAskEvery == 0 && keepGoing && !keepGoing()) stopped = true;
        return !stopped;
    };
    registry::BuiltMaze maze =
        record || (keepGoing && generator.buildWatched)
            ? generator.buildWatched(request.width, request.height, random, options, observe)
            : generator.build(request.width, request.height, random, options);
    if (stopped) return false;
    if (request.braid > 0) {
        // The walls the braid opens, told as the last steps of the build.
        const core::Maze built = maze.grid;
        analysis::Braid(maze.grid, maze.width, maze.height, request.braid, random, mask);
        if (record)
            for (int x = 0; x < maze.width; ++x)
                for (int y = 0; y < maze.height; ++y)
                    for (int d : {0, 3})
                        if (core::CanStep(maze.grid, maze.width, maze.height, x, y, d) &&
                            !core::CanStep(built, maze.width, maze.height, x, y, d))
                            steps.push_back({StepKind::Open, static_cast<std::int8_t>(d), {x, y}});
    }

    finished_ = std::move(maze.grid);
    mask_ = std::move(mask);
    Reset(maze.width, maze.height);
    if (!record) {
        current_ = finished_;
        return true;
    }
    walkStepsTogether_ = walkStepsTogether;
    // The grid before the first step: the finished one with the walls the steps
    // changed turned back, last step first. Whatever no step touched (a border,
    // the strip a depth-first build leaves of an odd side) stays as built.
    for (auto step = steps.rbegin(); step != steps.rend(); ++step)
        if (IsWall(step->kind))
            Flag(step->cell.x, step->cell.y, step->direction) = step->kind == StepKind::Open;
    counts_ = CountCells(current_, width_, height_);
    records_.reserve(steps.size());
    for (const core::Step& step : steps)
        Take(step);
    position_ = StepCount();
    return true;
}

void LabSession::Solve(const core::Maze& grid, int width, int height, const SolveRequest& request,
                       const core::Mask& mask) {
    core::Mask kept = mask;
    Clear();
    core::MersenneSource random(request.seed);
    random.Randomize();  // as mazekit solve --seed: ignored by a fixed seed
    bool record = static_cast<long long>(width) * height <= kRecordedArea;
    std::vector<core::Step> steps;
    const core::StepFunction observe = [&](const core::Step& step) {
        if (record && steps.size() == kRecordedSolveSteps) {
            record = false;
            steps = {};
        }
        if (record) steps.push_back(step);
        return true;
    };
    mask_ = std::move(kept);
    solution_ = request.solver->solve(
        {grid, width, height, request.start, request.goal, mask_.Empty() ? nullptr : &mask_},
        request.options, random, &observe);
    finished_ = grid;
    Reset(width, height);
    records_.reserve(steps.size());
    for (const core::Step& step : steps)
        Take(step);
    position_ = StepCount();
}

void LabSession::Show(core::Maze grid, int width, int height, core::Mask mask) {
    Clear();
    finished_ = std::move(grid);
    mask_ = std::move(mask);
    Reset(width, height);
    current_ = finished_;
}

void LabSession::Clear() {
    *this = LabSession();
}

void LabSession::Reset(int width, int height) {
    width_ = width;
    height_ = height;
    current_ = finished_;
    counts_ = CountCells(current_, width, height);
    marks_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                  static_cast<std::uint8_t>(CellMark::None));
    labels_.assign(marks_.size(), 0);
    currentCell_ = {-1, -1};
    chamber_ = {};
    records_.clear();
    groupStarts_.clear();
    position_ = 0;
}

std::uint8_t& LabSession::Flag(int x, int y, int direction) {
    switch (direction) {
        case 0:
            return current_(x + 1, y).West;
        case 1:
            return current_(x, y).North;
        case 2:
            return current_(x, y).West;
        default:
            return current_(x, y + 1).North;
    }
}

CellMark LabSession::MarkOf(StepKind kind) const {
    switch (kind) {
        case StepKind::Enter:
            return CellMark::Active;
        case StepKind::Reach:
            return CellMark::Frontier;
        case StepKind::Back:
            // A generator's cell backed out of is simply in the maze; a solver's is searched.
            return IsSolve() ? CellMark::Visited : CellMark::None;
        case StepKind::Fill:
            return CellMark::Filled;
        default:
            return CellMark::None;
    }
}

RunningCounts LabSession::CountCells(const core::Maze& grid, int width, int height) {
    RunningCounts counts;
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y) {
            int ways = 0;
            for (int d = 0; d < 4; ++d)
                ways += core::CanStep(grid, width, height, x, y, d);
            counts.joined += ways > 0;
            counts.deadEnds += ways == 1;
        }
    return counts;
}

// Adds a cell to the counts (sign 1) or takes it out (-1); a cell outside the maze is none.
void LabSession::Count(int x, int y, int sign) {
    if (!core::InArea(x, y, width_, height_)) return;
    int ways = 0;
    for (int d = 0; d < 4; ++d)
        ways += core::CanStep(current_, width_, height_, x, y, d);
    counts_.joined += sign * (ways > 0);
    counts_.deadEnds += sign * (ways == 1);
}

void LabSession::SetSide(int x, int y, int direction, std::uint8_t closed) {
    const int nx = x + core::DirX[direction], ny = y + core::DirY[direction];
    Count(x, y, -1);
    Count(nx, ny, -1);
    Flag(x, y, direction) = closed;
    Count(x, y, 1);
    Count(nx, ny, 1);
}

// Records a step with what it replaces and applies it; a step that changes
// nothing is left out.
void LabSession::Take(const core::Step& step) {
    Record record{
        step.cell.x, step.cell.y, currentCell_.x, currentCell_.y, step.kind, step.direction, 0};
    const auto mark = [&](CellMark to) {
        record.prior = MarkAt(step.cell.x, step.cell.y);
        return record.prior != static_cast<std::uint8_t>(to);
    };
    bool changes = false;
    switch (step.kind) {
        case StepKind::Enter: {
            const bool marks = mark(CellMark::Active);
            changes = marks || currentCell_ != step.cell;
            break;
        }
        case StepKind::Move:
            changes = currentCell_ != step.cell;
            break;
        case StepKind::Reach:
        case StepKind::Back:  // moves the current cell only along with its mark
        case StepKind::Fill:
            changes = mark(MarkOf(step.kind));
            break;
        case StepKind::Open:
        case StepKind::Close:
            record.prior = Flag(step.cell.x, step.cell.y, step.direction);
            changes = record.prior != (step.kind == StepKind::Open ? 0 : 1);
            break;
        case StepKind::Label:
            record.direction = static_cast<std::int8_t>(step.label);
            record.prior = LabelAt(step.cell.x, step.cell.y);
            changes = record.prior != step.label;
            break;
        case StepKind::Chamber:
            record.priorX = chamber_.left;
            record.priorY = chamber_.top;
            changes = true;
            break;
        case StepKind::ChamberEnd:
            record.priorX = chamber_.right;
            record.priorY = chamber_.bottom;
            changes = true;
            break;
        default:
            break;
    }
    if (!changes) return;

    bool startsStep = true;
    if (!groupStarts_.empty() && step.kind != StepKind::Chamber) {
        if (groupIsChamber_)
            startsStep = false;
        else if (IsWall(step.kind) || step.kind == StepKind::Reach ||
                 step.kind == StepKind::ChamberEnd)
            startsStep = groupHasWall_;
        else if (IsWalk(step.kind))
            startsStep = !(walkStepsTogether_ && groupIsWalk_);
        else if (step.kind == StepKind::Label)
            // A cell labelled goes with the wall just placed beside it; a row's labels
            // wiped go with the step before.
            startsStep = step.label != 0 &&
                         (records_.back().x != step.cell.x || records_.back().y != step.cell.y);
    }
    if (startsStep) {
        groupStarts_.push_back(static_cast<std::uint32_t>(records_.size()));
        groupHasWall_ = false;
        groupIsWalk_ = IsWalk(step.kind);
        groupIsChamber_ = step.kind == StepKind::Chamber;
    } else if (!IsWalk(step.kind)) {
        groupIsWalk_ = false;
    }
    groupHasWall_ = groupHasWall_ || IsWall(step.kind);
    records_.push_back(record);
    Apply(record);
}

// Beyond this many changed cells a window repaints the whole view anyway.
constexpr std::size_t kListedChanges = 4096;

void LabSession::Changed(const Record& record) {
    if (changes_.all) return;
    const bool moves = MovesCurrent(record.kind);
    const bool chamber = record.kind == StepKind::Chamber || record.kind == StepKind::ChamberEnd;
    if (chamber || changes_.cells.size() + 2 > kListedChanges) {
        changes_ = {{}, true};
        return;
    }
    changes_.cells.push_back({record.x, record.y});
    if (moves && record.priorX >= 0) changes_.cells.push_back({record.priorX, record.priorY});
}

LabSession::Changes LabSession::TakeChanges() {
    return std::exchange(changes_, {});
}

void LabSession::Apply(const Record& record) {
    Changed(record);
    switch (record.kind) {
        case StepKind::Enter:
            MarkAt(record.x, record.y) = static_cast<std::uint8_t>(CellMark::Active);
            currentCell_ = {record.x, record.y};
            break;
        case StepKind::Move:
            currentCell_ = {record.x, record.y};
            break;
        case StepKind::Back:
            currentCell_ = {record.x, record.y};
            [[fallthrough]];
        case StepKind::Reach:
        case StepKind::Fill:
            MarkAt(record.x, record.y) = static_cast<std::uint8_t>(MarkOf(record.kind));
            break;
        case StepKind::Open:
            SetSide(record.x, record.y, record.direction, 0);
            break;
        case StepKind::Close:
            SetSide(record.x, record.y, record.direction, 1);
            break;
        case StepKind::Label:
            LabelAt(record.x, record.y) = static_cast<std::uint8_t>(record.direction);
            break;
        case StepKind::Chamber:
            chamber_.left = record.x;
            chamber_.top = record.y;
            break;
        case StepKind::ChamberEnd:
            chamber_.right = record.x;
            chamber_.bottom = record.y;
            break;
        default:
            break;
    }
}

void LabSession::Undo(const Record& record) {
    Changed(record);
    switch (record.kind) {
        case StepKind::Enter:
            MarkAt(record.x, record.y) = record.prior;
            currentCell_ = {record.priorX, record.priorY};
            break;
        case StepKind::Move:
            currentCell_ = {record.priorX, record.priorY};
            break;
        case StepKind::Back:
            currentCell_ = {record.priorX, record.priorY};
            [[fallthrough]];
        case StepKind::Reach:
        case StepKind::Fill:
            MarkAt(record.x, record.y) = record.prior;
            break;
        case StepKind::Open:
        case StepKind::Close:
            SetSide(record.x, record.y, record.direction, record.prior);
            break;
        case StepKind::Label:
            LabelAt(record.x, record.y) = record.prior;
            break;
        case StepKind::Chamber:
            chamber_.left = record.priorX;
            chamber_.top = record.priorY;
            break;
        case StepKind::ChamberEnd:
            chamber_.right = record.priorX;
            chamber_.bottom = record.priorY;
            break;
        default:
            break;
    }
}

bool LabSession::Forward() {
    if (AtEnd()) return false;
    const std::size_t end =
        position_ + 1 < StepCount() ? groupStarts_[position_ + 1] : records_.size();
    for (std::size_t i = groupStarts_[position_]; i < end; ++i)
        Apply(records_[i]);
    ++position_;
    return true;
}

bool LabSession::Back() {
    if (AtStart()) return false;
    --position_;
    const std::size_t end =
        position_ + 1 < StepCount() ? groupStarts_[position_ + 1] : records_.size();
    for (std::size_t i = end; i-- > groupStarts_[position_];)
        Undo(records_[i]);
    return true;
}

void LabSession::Seek(std::size_t position) {
    position = std::min(position, StepCount());
    while (position_ < position)
        Forward();
    while (position_ > position)
        Back();
}

void LabSession::ToStart() {
    Seek(0);
}

void LabSession::ToEnd() {
    Seek(StepCount());
}

std::size_t LabSession::RecordBytes() const {
    return records_.size() * sizeof(Record) + groupStarts_.size() * sizeof(std::uint32_t);
}

}  // namespace mazelab
