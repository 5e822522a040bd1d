#include "GridSteps.h"

#include <algorithm>

namespace classic {

bool CloseAllWalls(core::Maze& grid, int W, int H) {
    grid.Resize(std::max(W, 0) + 1, std::max(H, 0) + 1, {1, 1});
    return W >= 1 && H >= 1;
}

}  // namespace classic
