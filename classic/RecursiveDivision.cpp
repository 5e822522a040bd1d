/*
 * Builds a maze by opening every inner side of a closed grid, then cutting areas taken from an
 * explicit stack, each with one wall that has one gap. Each cut pushes both halves back, so a loop
 * does the work of recursion. The loop ends once every area left is one cell thin. The plain entry
 * point runs the watched template with an observer that reports nothing.
 */
#include "RecursiveDivision.h"

#include <vector>

#include "GridSteps.h"
#include "StepReport.h"

namespace classic {

namespace {

struct Area {
    int x, y, width, height;
};

}  // namespace

using core::Report;
using core::StepKind;

template <class Observer>
bool RecursiveDivisionWatched(core::Maze& grid, int W, int H, core::RandomSource& random,
                              Observer observe) {
    // When CloseAllWalls declines the size, the build ends at once with true, since no observer
    // stopped it.
    if (!CloseAllWalls(grid, W, H)) return true;
    // The whole area, opened inside, is the first chamber.
    if (!Report(observe, StepKind::Chamber, 0, 0) ||
        !Report(observe, StepKind::ChamberEnd, W - 1, H - 1))
        return false;
    // The checks x > 0 and y > 0 keep the outer west side of column 0 and the outer north side of
    // row 0 closed.
    for (int x = 0; x < W; ++x)
        for (int y = 0; y < H; ++y) {
            if (x > 0) grid(x, y).West = 0;
            if (y > 0) grid(x, y).North = 0;
        }
    // Told as lines: each column's west sides top down, then each row's north sides left to
    // right, which a watcher keeps as a few runs rather than a side at a time.
    for (int x = 1; x < W; ++x)
        for (int y = 0; y < H; ++y)
            if (!Report(observe, StepKind::Open, x, y, core::kWest)) return false;
    for (int y = 1; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (!Report(observe, StepKind::Open, x, y, core::kNorth)) return false;
    std::vector<Area> stack{{0, 0, W, H}};
    while (!stack.empty()) {
        const Area area = stack.back();
        stack.pop_back();
        // An area one cell wide or high is not cut and stays a straight open corridor.
        if (area.width < 2 || area.height < 2) continue;
        if (!Report(observe, StepKind::Chamber, area.x, area.y) ||
            !Report(observe, StepKind::ChamberEnd, area.x + area.width - 1,
                    area.y + area.height - 1))
            return false;
        const bool horizontal = area.height > area.width   ? true
                                : area.width > area.height ? false
                                                           : random.Random(2) == 0;
        if (horizontal) {
            // Example: with y = 0, height 5 and Random(4) = 2, above = 3 and wallRow = 3. The wall
            // closes the north sides of row 3, which leaves rows 0..2 and rows 3..4 as the two
            // parts.
            const int above = random.Random(area.height - 1) + 1;  // rows above the wall
            const int gap = random.Random(area.width);
            const int wallRow = area.y + above;
            for (int i = 0; i < area.width; ++i)
                if (i != gap) {
                    grid(area.x + i, wallRow).North = 1;
                    if (!Report(observe, StepKind::Close, area.x + i, wallRow, core::kNorth))
                        return false;
                }
            // The two parts' heights, height - above and above, add up to the area's height, so
            // every row lands in exactly one part.
            stack.push_back({area.x, wallRow, area.width, area.height - above});
            stack.push_back({area.x, area.y, area.width, above});
        } else {
            const int left = random.Random(area.width - 1) + 1;  // columns west of the wall
            const int gap = random.Random(area.height);
            const int wallColumn = area.x + left;
            for (int i = 0; i < area.height; ++i)
                if (i != gap) {
                    // Closing the west side of wallColumn separates column wallColumn - 1 from
                    // wallColumn, so left counts the columns of the west part.
                    grid(wallColumn, area.y + i).West = 1;
                    if (!Report(observe, StepKind::Close, wallColumn, area.y + i, core::kWest))
                        return false;
                }
            stack.push_back({wallColumn, area.y, area.width - left, area.height});
            stack.push_back({area.x, area.y, left, area.height});
        }
    }
    return true;
}

// The template is defined in this file, so only these two observer types are instantiated for
// callers in other files.
template bool RecursiveDivisionWatched(core::Maze&, int, int, core::RandomSource&,
                                       core::NoObserver);
template bool RecursiveDivisionWatched(core::Maze&, int, int, core::RandomSource&,
                                       core::StepCallback);

void RecursiveDivision(core::Maze& grid, int W, int H, core::RandomSource& random) {
    RecursiveDivisionWatched(grid, W, H, random, core::NoObserver{});
}

}  // namespace classic
