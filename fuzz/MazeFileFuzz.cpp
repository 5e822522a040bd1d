// libFuzzer target for the maze file reader. Whatever the bytes: the reader
// answers and its message is safe to print; what it accepts has its size,
// closed border cells, and formats and reads back to the same grid and bytes,
// and cut short before its last number is refused;
// the depth-first search and the wave solver on it stay inside the maze, walk
// only through open sides and agree on whether the corners are joined. Read
// with its mask section, a text gives the same maze or a damaged section, and
// a mask it gives is whole; the maze with a mask of its own formats and reads
// back, and that mask section cut short is refused or left out, never half-read.
// The suite's reading (a leading byte order mark left out, flags 0 and 1 only)
// gives the same or refuses a flag outside them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "MazeFile.h"
#include "Messages.h"
#include "PathSearch.h"
#include "PrintableText.h"
#include "WaveTracing.h"

namespace {

// The reader takes its limit as a parameter; a small one keeps each run short
// (a two-byte header asks for a whole maze) so that millions of inputs fit in
// minutes. The narrower limit plays rowmaze's part.
constexpr int kMaxSide = 24;
constexpr int kNarrowSide = 12;

void Check(bool condition) {
    if (!condition) std::abort();
}

bool IsPrintable(std::string_view text) {
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) return false;
    }
    return core::PrintableText(text) == text;
}

// A path from `first` to `last`: every cell inside, none twice, each step one
// open side.
void CheckPath(const core::Maze& grid, const std::vector<core::CellPos>& path, core::CellPos first,
               core::CellPos last) {
    const int width = grid.Width(), height = grid.Height();
    Check(path.front() == first && path.back() == last);
    std::vector<bool> seen(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (std::size_t i = 0; i < path.size(); ++i) {
        const core::CellPos cell = path[i];
        Check(core::InArea(cell.x, cell.y, width, height));
        const std::size_t index = static_cast<std::size_t>(cell.x) * height + cell.y;
        Check(!seen[index]);
        seen[index] = true;
        if (i == 0) continue;
        const core::CellPos from = path[i - 1];
        bool joined = false;
        for (int d = 0; d < 4; ++d)
            if (from.x + core::DirX[d] == cell.x && from.y + core::DirY[d] == cell.y)
                joined = core::CanStep(grid, width, height, from.x, from.y, d);
        Check(joined);
    }
}

// A mask the reader accepted: W x H, one piece, every outside cell closed.
void CheckMask(const core::Maze& grid, const core::Mask& mask) {
    Check(mask.Width() == grid.Width() && mask.Height() == grid.Height());
    Check(core::CountPieces(mask) == 1);
    for (int y = 0; y < mask.Height(); ++y)
        for (int x = 0; x < mask.Width(); ++x)
            if (!mask.Inside(x, y))
                for (int d = 0; d < 4; ++d)
                    Check(!core::CanPass(grid, x, y, core::DirX[d], core::DirY[d]));
}

// The cells reached from (0, 0): one piece with a cell in it.
core::Mask ReachedFromCorner(const core::Maze& grid) {
    const int width = grid.Width(), height = grid.Height();
    core::Mask mask(width, height, false);
    std::vector<core::CellPos> pending{{0, 0}};
    mask.Set(0, 0, true);
    while (!pending.empty()) {
        const core::CellPos cell = pending.back();
        pending.pop_back();
        for (int d = 0; d < 4; ++d) {
            const int nx = cell.x + core::DirX[d], ny = cell.y + core::DirY[d];
            if (!core::CanStep(grid, width, height, cell.x, cell.y, d) || mask.Inside(nx, ny))
                continue;
            mask.Set(nx, ny, true);
            pending.push_back({nx, ny});
        }
    }
    return mask;
}

// Reading with the mask section agrees with reading without it on the cells.
void CheckMaskedRead(std::string_view text, const core::ReadResult& skipped) {
    const core::ReadResult masked = core::ParseMazeText(text, kMaxSide, core::MaskSection::Read);
    Check(IsPrintable(mazekit::ReadFailureLine(masked, "f", kMaxSide)));
    if (!skipped.Ok()) {
        Check(masked.status == skipped.status && masked.line == skipped.line);
        return;
    }
    if (masked.status == core::ReadStatus::BadMask) {
        Check(masked.maze.Empty() && masked.mask.Empty());
        Check(masked.maskFault != core::MaskFault::None &&
              masked.line >= 2 + skipped.width * skipped.height);
        return;
    }
    Check(masked.Ok() && masked.maze == skipped.maze);
    if (!masked.mask.Empty()) CheckMask(masked.maze, masked.mask);
}

// The suite's reading agrees with the windows' reading with the mask section
// of the text without a leading byte order mark, until a flag other than 0 or
// 1, which it refuses with that flag; what it accepts holds only 0 and 1.
void CheckSuiteRead(std::string_view text) {
    const core::ReadResult suite = core::ParseMazeText(text, kMaxSide, core::kSuiteReading);
    Check(IsPrintable(mazekit::ReadFailureLine(suite, "f", kMaxSide)));
    std::string_view unmarked = text;
    if (unmarked.starts_with("\xEF\xBB\xBF")) unmarked.remove_prefix(3);
    const core::ReadResult masked =
        core::ParseMazeText(unmarked, kMaxSide, core::MaskSection::Read);
    if (suite.status == core::ReadStatus::BadFlag) {
        Check(suite.maze.Empty() && suite.line >= 2 && !suite.token.empty());
        Check(suite.token != "0" && suite.token != "1");
        Check(masked.Ok() || masked.line >= suite.line);
        return;
    }
    Check(suite.status == masked.status && suite.line == masked.line);
    if (!suite.Ok()) return;
    Check(suite.maze == masked.maze && suite.mask == masked.mask);
    for (int y = 0; y < suite.height; ++y)
        for (int x = 0; x < suite.width; ++x)
            Check(suite.maze(x, y).North <= 1 && suite.maze(x, y).West <= 1);
}

// The maze closed around the cells reached from (0, 0), with that mask:
// formatted and read back it is the same; its mask section cut short is
// refused, or left out while "MASK" is not yet whole, or read whole when only
// the last line end is missing.
void CheckMaskRoundTrip(const core::Maze& grid, std::size_t size) {
    const int width = grid.Width(), height = grid.Height();
    const core::Mask mask = ReachedFromCorner(grid);
    core::Maze closed = grid;
    core::CloseOutside(closed, mask);
    const std::string cells = core::FormatMazeText(closed, width, height);
    const std::string text = core::FormatMazeText(closed, width, height, mask);
    const core::ReadResult back = core::ParseMazeText(text, kMaxSide, core::MaskSection::Read);
    Check(back.Ok() && back.maze == closed && back.mask == mask);
    Check(text.compare(0, cells.size(), cells) == 0);

    const std::size_t section = text.size() - cells.size();
    const std::size_t kept = size % section;
    const core::ReadResult cut = core::ParseMazeText(
        std::string_view(text).substr(0, cells.size() + kept), kMaxSide, core::MaskSection::Read);
    if (kept < 4)
        Check(cut.Ok() && cut.mask.Empty());
    else if (kept >= section - 2)
        Check(cut.Ok() && cut.mask == mask);
    else
        Check(
            cut.status == core::ReadStatus::BadMask &&
            (cut.maskFault == core::MaskFault::Ends || cut.maskFault == core::MaskFault::BadLine));
}

void CheckSearches(const core::Maze& grid, core::CellPos start, core::CellPos goal) {
    if (start == goal) return;
    const std::vector<core::CellPos> depthFirst = core::SearchPath(grid, start, goal);
    const std::vector<core::CellPos> wave = mazeloom::WaveTracePath(grid, start, goal);
    std::uint8_t connected = 0;
    core::IsConnected3(grid, start.x, start.y, goal.x, goal.y, connected);
    Check(depthFirst.empty() == wave.empty());
    Check((connected == 1) == !depthFirst.empty());
    if (depthFirst.empty()) return;
    CheckPath(grid, depthFirst, start, goal);
    CheckPath(grid, wave, goal, start);       // the wave marks from the goal back
    Check(wave.size() <= depthFirst.size());  // and it is a shortest path
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The escaping sees everything within its first few hundred bytes.
    const std::string shown = core::PrintableText(text.substr(0, 256));
    Check(IsPrintable(shown));

    const core::ReadResult result = core::ParseMazeText(text, kMaxSide);
    Check(IsPrintable(mazekit::ReadFailureLine(result, std::string(text.substr(0, 64)), kMaxSide)));
    CheckMaskedRead(text, result);
    CheckSuiteRead(text);
    if (result.status == core::ReadStatus::BadNumber) {
        Check(result.line >= 1 && !result.token.empty() && result.token.size() <= 32);
        Check(result.maze.Empty());
    }
    // A cut-off text holds fewer whole cells than its size asks for.
    if (result.status == core::ReadStatus::CutOff) {
        Check(result.line >= 1 && result.maze.Empty());
        Check(result.cellsRead >= 0);
        if (result.EndsBeforeSize())
            Check(result.cellsRead == 0 && result.height == 0);
        else
            Check(result.width >= 1 && result.height >= 1 &&
                  result.cellsRead < static_cast<long long>(result.width) * result.height);
    }
    // A smaller limit refuses exactly the sizes above it.
    const core::ReadResult narrow = core::ParseMazeText(text, kNarrowSide);
    if (result.Ok())
        Check(narrow.Ok() == (result.width <= kNarrowSide && result.height <= kNarrowSide));
    if (narrow.Ok()) Check(result.Ok() && narrow.maze == result.maze);
    if (!result.Ok()) return 0;

    const int width = result.width, height = result.height;
    const core::Maze& grid = result.maze;
    Check(width >= 1 && height >= 1 && width <= kMaxSide && height <= kMaxSide);
    Check(grid.Width() == width && grid.Height() == height);
    for (int x = 0; x <= width; ++x)
        Check(grid(x, height) == (core::MazeCell{1, 1}));
    for (int y = 0; y <= height; ++y)
        Check(grid(width, y) == (core::MazeCell{1, 1}));

    const std::string formatted = core::FormatMazeText(grid, width, height);
    const core::ReadResult again = core::ParseMazeText(formatted, kMaxSide);
    Check(again.Ok() && again.maze == grid);
    Check(core::FormatMazeText(again.maze, width, height) == formatted);

    // Cut short anywhere before its last number, the text is refused; cut
    // after whole lines, it says how many cells it holds and where it ends.
    const std::size_t lastNumber = formatted.find_last_of(' ', formatted.size() - 3) + 1;
    const core::ReadResult cut = core::ParseMazeText(
        std::string_view(formatted).substr(0, size % (lastNumber + 1)), kMaxSide);
    Check(cut.status == core::ReadStatus::CutOff && cut.maze.Empty());
    const long long cells = static_cast<long long>(width) * height;
    const long long wholeLines = static_cast<long long>(size) % cells;
    std::size_t end = 0;
    for (long long line = 0; line <= wholeLines; ++line)
        end = formatted.find('\n', end) + 1;
    const core::ReadResult lines =
        core::ParseMazeText(std::string_view(formatted).substr(0, end), kMaxSide);
    Check(lines.status == core::ReadStatus::CutOff && lines.cellsRead == wholeLines &&
          lines.line == wholeLines + 2 && lines.width == width && lines.height == height);

    CheckMaskRoundTrip(grid, size);

    CheckSearches(grid, {0, 0}, {width - 1, height - 1});
    CheckSearches(grid, {0, height - 1}, {width - 1, 0});
    return 0;
}
