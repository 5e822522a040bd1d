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

// The record packs each change into a 32-bit word, with one word more before it when it needs
// one:
//   bits 0-3    the kind, or kExtra for the word before a change
//   bit 4       the change is the first of a step (set on its first word)
//   bits 5-6    the side of Open and Close
//   bits 7-13   Open and Close: the run's length less one; Enter, Reach, Back and Fill: the mark
//               before (bits 7-9); Enter, Move and Back: where the current cell was (bits 10-12):
//               kSameCell, kNextCell + d beside the cell on side d, or kCellBefore in the word
//               before
//   bits 14-31  the cell, x * height + y
// The word before holds (from bit 5) a Label's label and the one it replaced (bits 8 up), a
// chamber's corner before, or the current cell before when it was not beside the new one: a
// cell as x * height + y + 1, 0 for none.
constexpr std::uint32_t kExtra = 15;
constexpr std::uint32_t kStartBit = 1u << 4;
constexpr int kSideShift = 5;
constexpr int kPayloadShift = 7;
constexpr int kCellShift = 14;
constexpr std::uint32_t kPayloadMask = 0x7F;
constexpr int kMaxRun = 128;
// A side as a build tells it: whether a step has told it yet, and whether it is closed.
constexpr std::uint8_t kSideTold = 2;
constexpr std::uint32_t kSameCell = 0, kNextCell = 1, kCellBefore = 5;
static_assert(LabSession::kRecordedArea <= (1LL << (32 - kCellShift)));
static_assert(static_cast<std::uint32_t>(StepKind::Label) < kExtra);  // the last kind
static_assert(static_cast<int>(CellMark::Filled) < 8);                // the last mark

StepKind KindOf(std::uint32_t word) {
    return static_cast<StepKind>(word & 0xF);
}

bool IsExtra(std::uint32_t word) {
    return (word & 0xF) == kExtra;
}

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
    // A build on a mask has the mask's size.
    const int width = options.mask ? mask.Width() : request.width;
    const int height = options.mask ? mask.Height() : request.height;
    core::MersenneSource random(request.seed);
    // As mazekit: the programs seed from the clock when they start, which a fixed seed ignores.
    random.Randomize();
    const long long area = static_cast<long long>(width) * height;
    const bool record = generator.buildWatched != nullptr && area <= kRecordedArea;

    // The record is taken as the build goes, so nothing but the record itself is kept of its
    // steps.
    Reset(width, height);
    if (record)
        sides_.assign(static_cast<std::size_t>(width + 1) * static_cast<std::size_t>(height + 1),
                      0);
    walkStepsTogether_ = area > kEveryWalkStepArea;
    std::size_t told = 0;
    bool stopped = false;
    const core::StepFunction observe = [&](const core::Step& step) {
        if (record) Tell(step);
        if (++told % kAskEvery == 0 && keepGoing && !keepGoing()) stopped = true;
        return !stopped;
    };
    registry::BuiltMaze maze = record || (keepGoing && generator.buildWatched)
                                   ? generator.buildWatched(width, height, random, options, observe)
                                   : generator.build(width, height, random, options);
    if (stopped) {
        Clear();
        return false;
    }
    if (request.braid > 0) {
        // The walls the braid opens, told as the last steps of the build.
        const core::Maze built = maze.grid;
        analysis::Braid(maze.grid, width, height, request.braid, random, mask);
        if (record)
            for (int x = 0; x < width; ++x)
                for (int y = 0; y < height; ++y)
                    for (int d : {0, 3})
                        if (core::CanStep(maze.grid, width, height, x, y, d) &&
                            !core::CanStep(built, width, height, x, y, d))
                            Tell({StepKind::Open, static_cast<std::int8_t>(d), {x, y}});
    }
    mask_ = std::move(mask);
    Finish(std::move(maze.grid));
    return true;
}

void LabSession::Solve(const core::Maze& grid, int width, int height, const SolveRequest& request,
                       const core::Mask& mask) {
    core::Mask kept = mask;
    Clear();
    core::MersenneSource random(request.seed);
    random.Randomize();  // as mazekit solve --seed: ignored by a fixed seed
    mask_ = std::move(kept);
    solution_.emplace();  // a solver's step back leaves its cell searched
    solveStart_ = request.start;
    solveGoal_ = request.goal;
    Reset(width, height);
    bool record = static_cast<long long>(width) * height <= kRecordedArea;
    std::size_t told = 0;
    const core::StepFunction observe = [&](const core::Step& step) {
        if (record && told++ == kRecordedSolveSteps) {
            record = false;
            Reset(width, height);
        }
        if (record) Tell(step);
        return true;
    };
    solution_ = request.solver->solve(
        {grid, width, height, request.start, request.goal, mask_.Empty() ? nullptr : &mask_},
        request.options, random, &observe);
    Finish(grid);
}

void LabSession::Show(core::Maze grid, int width, int height, core::Mask mask) {
    Clear();
    mask_ = std::move(mask);
    Reset(width, height);
    Finish(std::move(grid));
}

void LabSession::Clear() {
    *this = LabSession();
}

void LabSession::Reset(int width, int height) {
    width_ = width;
    height_ = height;
    marks_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                  static_cast<std::uint8_t>(CellMark::None));
    labels_.assign(marks_.size(), 0);
    currentCell_ = {-1, -1};
    chamber_ = {};
    sides_.clear();
    words_.clear();
    stepCount_ = changeCount_ = position_ = cursor_ = 0;
    lastCell_ = {-1, -1};
    pendingMove_.reset();
}

void LabSession::Finish(core::Maze grid) {
    if (pendingMove_) Take(*std::exchange(pendingMove_, std::nullopt));
    finished_ = std::move(grid);
    current_ = finished_;
    counts_ = CountCells(current_, width_, height_);
    sides_ = {};
    words_.shrink_to_fit();
    position_ = stepCount_;
    cursor_ = words_.size();
    changes_ = {};
}

void LabSession::Tell(const core::Step& step) {
    // A build's first cell, told before any step (the walk's start, the cell a tree grows from),
    // is where it stands at step 0.
    if (!IsSolve() && stepCount_ == 0 && currentCell_.x < 0) {
        if (step.kind == StepKind::Move) {
            currentCell_ = step.cell;
            return;
        }
        if (step.kind == StepKind::Reach) {
            MarkAt(step.cell.x, step.cell.y) = static_cast<std::uint8_t>(CellMark::Frontier);
            return;
        }
    }
    // Where a walk's steps play together, a move that only follows another replaces it: a plain
    // walk draws no trail.
    if (walkStepsTogether_ && step.kind == StepKind::Move) {
        pendingMove_ = step;
        return;
    }
    if (pendingMove_) Take(*std::exchange(pendingMove_, std::nullopt));
    Take(step);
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

// Records a step with what it replaces and applies it, to all but the grid, which is the
// finished one when the record is done; a step that changes nothing is left out.
void LabSession::Take(const core::Step& step) {
    Change change{step.kind, step.cell.x, step.cell.y, step.direction};
    change.priorCell = currentCell_;
    const auto mark = [&](CellMark to) {
        change.prior = MarkAt(step.cell.x, step.cell.y);
        return change.prior != static_cast<std::uint8_t>(to);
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
        case StepKind::Close: {
            // The first step on a side changes it: before the build it stood the other way.
            // Later ones change it when it stands the other way now.
            const auto [cell, shift] = SideOf(step.cell.x, step.cell.y, step.direction);
            const std::uint8_t closed = step.kind == StepKind::Close ? 1 : 0;
            const std::uint8_t now = static_cast<std::uint8_t>(kSideTold | closed) << shift;
            changes =
                (sides_[cell] & (kSideTold << shift)) == 0 || (sides_[cell] & (3u << shift)) != now;
            sides_[cell] = static_cast<std::uint8_t>((sides_[cell] & ~(3u << shift)) | now);
            break;
        }
        case StepKind::Label:
            change.label = step.label;
            change.prior = LabelAt(step.cell.x, step.cell.y);
            changes = change.prior != step.label;
            break;
        case StepKind::Chamber:
            change.priorCell = {chamber_.left, chamber_.top};
            changes = true;
            break;
        case StepKind::ChamberEnd:
            change.priorCell = {chamber_.right, chamber_.bottom};
            changes = true;
            break;
        default:
            break;
    }
    if (!changes) return;

    bool startsStep = true;
    if (stepCount_ > 0 && step.kind != StepKind::Chamber) {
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
            startsStep = step.label != 0 && lastCell_ != step.cell;
    }
    if (startsStep) {
        ++stepCount_;
        groupHasWall_ = false;
        groupIsWalk_ = IsWalk(step.kind);
        groupIsChamber_ = step.kind == StepKind::Chamber;
    } else if (!IsWalk(step.kind)) {
        groupIsWalk_ = false;
    }
    groupHasWall_ = groupHasWall_ || IsWall(step.kind);
    Append(change, startsStep);
    if (!IsWall(change.kind)) ApplyOne(change);
}

std::pair<std::size_t, int> LabSession::SideOf(int x, int y, int direction) const {
    // Each cell holds its west side in bits 0-1 and its north side in bits 2-3; the row and
    // column past the grid hold the east and south borders.
    const auto at = [&](int cx, int cy) {
        return static_cast<std::size_t>(cx) * static_cast<std::size_t>(height_ + 1) +
               static_cast<std::size_t>(cy);
    };
    switch (direction) {
        case 0:
            return {at(x + 1, y), 0};
        case 1:
            return {at(x, y), 2};
        case 2:
            return {at(x, y), 0};
        default:
            return {at(x, y + 1), 2};
    }
}

std::uint32_t LabSession::CellCode(core::CellPos cell) const {
    if (cell.x < 0) return 0;
    return static_cast<std::uint32_t>(cell.x) * static_cast<std::uint32_t>(height_) +
           static_cast<std::uint32_t>(cell.y) + 1;
}

core::CellPos LabSession::CellOf(std::uint32_t code) const {
    if (code == 0) return {-1, -1};
    const auto height = static_cast<std::uint32_t>(height_);
    return {static_cast<int>((code - 1) / height), static_cast<int>((code - 1) % height)};
}

namespace {

// The way a run of sides goes: down a column for east and west sides, along a row for north and
// south ones.
core::CellPos RunStep(int direction) {
    return direction % 2 == 0 ? core::CellPos{0, 1} : core::CellPos{1, 0};
}

}  // namespace

void LabSession::Append(const Change& change, bool startsStep) {
    ++changeCount_;
    const core::CellPos cell{change.x, change.y};
    if (IsWall(change.kind) && !startsStep) {
        std::uint32_t& last = words_.back();
        const core::CellPos step = RunStep(change.direction);
        if (KindOf(last) == change.kind &&
            static_cast<int>((last >> kSideShift) & 3) == change.direction &&
            ((last >> kPayloadShift) & kPayloadMask) + 1 < kMaxRun &&
            cell == core::CellPos{lastCell_.x + step.x, lastCell_.y + step.y}) {
            last += 1u << kPayloadShift;
            lastCell_ = cell;
            return;
        }
    }
    lastCell_ = cell;

    std::uint32_t payload = 0;
    std::optional<std::uint32_t> extra;
    const auto where = [&] {  // where the current cell was
        if (change.priorCell == cell) return kSameCell;
        for (std::uint32_t d = 0; d < 4; ++d)
            if (change.priorCell ==
                core::CellPos{change.x + core::DirX[d], change.y + core::DirY[d]})
                return kNextCell + d;
        extra = CellCode(change.priorCell);
        return kCellBefore;
    };
    switch (change.kind) {
        case StepKind::Enter:
        case StepKind::Back:
            payload = change.prior | where() << 3;
            break;
        case StepKind::Move:
            payload = where() << 3;
            break;
        case StepKind::Reach:
        case StepKind::Fill:
            payload = change.prior;
            break;
        case StepKind::Label:
            extra = change.label | static_cast<std::uint32_t>(change.prior) << 8;
            break;
        case StepKind::Chamber:
        case StepKind::ChamberEnd:
            extra = CellCode(change.priorCell);
            break;
        default:  // a side: a run of one
            break;
    }
    const std::uint32_t start = startsStep ? kStartBit : 0;
    if (extra) words_.push_back(kExtra | start | *extra << kSideShift);
    const std::uint32_t side =
        IsWall(change.kind) ? static_cast<std::uint32_t>(change.direction) : 0;
    words_.push_back(static_cast<std::uint32_t>(change.kind) | (extra ? 0 : start) |
                     side << kSideShift | payload << kPayloadShift |
                     (CellCode(cell) - 1) << kCellShift);
}

LabSession::Change LabSession::Decode(std::uint32_t word, std::uint32_t extra) const {
    Change change;
    change.kind = KindOf(word);
    const core::CellPos cell = CellOf((word >> kCellShift) + 1);
    change.x = cell.x;
    change.y = cell.y;
    const std::uint32_t payload = (word >> kPayloadShift) & kPayloadMask;
    const auto was = [&](std::uint32_t where) {
        if (where == kSameCell) return cell;
        if (where == kCellBefore) return CellOf(extra);
        const std::uint32_t d = where - kNextCell;
        return core::CellPos{cell.x + core::DirX[d], cell.y + core::DirY[d]};
    };
    switch (change.kind) {
        case StepKind::Enter:
        case StepKind::Back:
            change.prior = static_cast<std::uint8_t>(payload & 7);
            change.priorCell = was(payload >> 3);
            break;
        case StepKind::Move:
            change.priorCell = was(payload >> 3);
            break;
        case StepKind::Reach:
        case StepKind::Fill:
            change.prior = static_cast<std::uint8_t>(payload);
            break;
        case StepKind::Open:
        case StepKind::Close:
            change.direction = static_cast<int>((word >> kSideShift) & 3);
            change.run = static_cast<int>(payload) + 1;
            break;
        case StepKind::Label:
            change.label = static_cast<std::uint8_t>(extra & 0xFF);
            change.prior = static_cast<std::uint8_t>(extra >> 8);
            break;
        case StepKind::Chamber:
        case StepKind::ChamberEnd:
            change.priorCell = CellOf(extra);
            break;
        default:
            break;
    }
    return change;
}

// Beyond this many changed cells a window repaints the whole view anyway.
constexpr std::size_t kListedChanges = 4096;

void LabSession::Changed(const Change& change) {
    if (changes_.all) return;
    const bool moves = MovesCurrent(change.kind);
    const bool chamber = change.kind == StepKind::Chamber || change.kind == StepKind::ChamberEnd;
    if (chamber || changes_.cells.size() + 2 > kListedChanges) {
        changes_ = {{}, true};
        return;
    }
    changes_.cells.push_back({change.x, change.y});
    if (moves && change.priorCell.x >= 0) changes_.cells.push_back(change.priorCell);
}

LabSession::Changes LabSession::TakeChanges() {
    return std::exchange(changes_, {});
}

void LabSession::Apply(const Change& change) {
    Change one = change;
    const core::CellPos step = RunStep(change.direction);
    for (int i = 0; i < change.run; ++i, one.x += step.x, one.y += step.y)
        ApplyOne(one);
}

void LabSession::Undo(const Change& change) {
    const core::CellPos step = RunStep(change.direction);
    Change one = change;
    for (int i = change.run; i-- > 0;) {
        one.x = change.x + i * step.x;
        one.y = change.y + i * step.y;
        UndoOne(one);
    }
}

void LabSession::ApplyOne(const Change& change) {
    Changed(change);
    switch (change.kind) {
        case StepKind::Enter:
            MarkAt(change.x, change.y) = static_cast<std::uint8_t>(CellMark::Active);
            currentCell_ = {change.x, change.y};
            break;
        case StepKind::Move:
            currentCell_ = {change.x, change.y};
            break;
        case StepKind::Back:
            currentCell_ = {change.x, change.y};
            [[fallthrough]];
        case StepKind::Reach:
        case StepKind::Fill:
            MarkAt(change.x, change.y) = static_cast<std::uint8_t>(MarkOf(change.kind));
            break;
        case StepKind::Open:
            SetSide(change.x, change.y, change.direction, 0);
            break;
        case StepKind::Close:
            SetSide(change.x, change.y, change.direction, 1);
            break;
        case StepKind::Label:
            LabelAt(change.x, change.y) = change.label;
            break;
        case StepKind::Chamber:
            chamber_.left = change.x;
            chamber_.top = change.y;
            break;
        case StepKind::ChamberEnd:
            chamber_.right = change.x;
            chamber_.bottom = change.y;
            break;
        default:
            break;
    }
}

void LabSession::UndoOne(const Change& change) {
    Changed(change);
    switch (change.kind) {
        case StepKind::Enter:
            MarkAt(change.x, change.y) = change.prior;
            currentCell_ = change.priorCell;
            break;
        case StepKind::Move:
            currentCell_ = change.priorCell;
            break;
        case StepKind::Back:
            currentCell_ = change.priorCell;
            [[fallthrough]];
        case StepKind::Reach:
        case StepKind::Fill:
            MarkAt(change.x, change.y) = change.prior;
            break;
        case StepKind::Open:
            SetSide(change.x, change.y, change.direction, 1);
            break;
        case StepKind::Close:
            SetSide(change.x, change.y, change.direction, 0);
            break;
        case StepKind::Label:
            LabelAt(change.x, change.y) = change.prior;
            break;
        case StepKind::Chamber:
            chamber_.left = change.priorCell.x;
            chamber_.top = change.priorCell.y;
            break;
        case StepKind::ChamberEnd:
            chamber_.right = change.priorCell.x;
            chamber_.bottom = change.priorCell.y;
            break;
        default:
            break;
    }
}

bool LabSession::Forward() {
    if (AtEnd()) return false;
    std::size_t end = cursor_ + 1;
    while (end < words_.size() && (words_[end] & kStartBit) == 0)
        ++end;
    for (std::size_t at = cursor_; at < end; ++at) {
        const std::uint32_t extra = IsExtra(words_[at]) ? words_[at++] >> kSideShift : 0;
        Apply(Decode(words_[at], extra));
    }
    cursor_ = end;
    ++position_;
    return true;
}

bool LabSession::Back() {
    if (AtStart()) return false;
    --position_;
    std::size_t at = cursor_;
    do {
        // A change's word before it, if any, comes right before it.
        const std::uint32_t word = words_[--at];
        const std::uint32_t extra =
            at > 0 && IsExtra(words_[at - 1]) ? words_[--at] >> kSideShift : 0;
        Undo(Decode(word, extra));
    } while ((words_[at] & kStartBit) == 0);
    cursor_ = at;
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

}  // namespace mazelab
