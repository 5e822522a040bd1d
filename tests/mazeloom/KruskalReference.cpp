/*
 * Builds the reference Kruskal maze: one random key per wall, an exchange sort that moves walls
 * along with their keys, then each wall is opened in that order unless CellsConnected already
 * finds a path between its two cells.
 */
#include "KruskalReference.h"

#include <utility>

namespace reference {

void ExchangeSortWalls(std::vector<double>& keys, std::vector<mazeloom::WallEntry>& walls) {
    const std::size_t count = keys.size();
    for (std::size_t i = 0; i < count; ++i)
        for (std::size_t j = i; j < count; ++j)
            if (!(keys[i] < keys[j])) {
                // Equal keys swap too, so after pass i, position i holds the last smallest key met
                // in the pass.
                std::swap(keys[i], keys[j]);
                std::swap(walls[i], walls[j]);
            }
}

void LiteralKruskalGenerateMaze(core::Maze& grid, int W, int H, core::RandomSource& random,
                                std::vector<mazeloom::WallEntry>* opened) {
    const int count = mazeloom::WallCount(W, H);
    grid.Resize(W + 1, H + 1, {1, 1});
    random.Randomize();
    std::vector<double> keys(static_cast<std::size_t>(count));
    for (double& key : keys)
        key = random.Random();
    std::vector<mazeloom::WallEntry> walls = mazeloom::MakeWallList(W, H);
    ExchangeSortWalls(keys, walls);

    int parts = W * H;
    for (std::size_t i = 0; parts > 1; ++i) {
        const mazeloom::WallEntry wall = walls[i];
        if (mazeloom::CellsConnected(grid, wall.X, wall.Y, wall.X + wall.DX, wall.Y + wall.DY))
            continue;
        core::RemoveWall(grid, wall.X, wall.Y, wall.DX, wall.DY);
        --parts;
        if (opened) opened->push_back(wall);
    }
}

}  // namespace reference
