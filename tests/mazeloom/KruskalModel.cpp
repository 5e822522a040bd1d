/*
 * Builds the same Kruskal maze a second way, as a check: OrderWalls sorts the random keys with a
 * comparison sort over indices, and UnionFindKruskal opens walls in that order. It uses CellSets
 * to tell whether a wall's two cells are already joined, in place of a path search. Random draws
 * follow the reference build's order.
 */
#include "KruskalModel.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace model {

namespace {

// Sets of cells joined so far, with path halving.
class CellSets {
  public:
    explicit CellSets(int cells) : parent_(static_cast<std::size_t>(cells)) {
        std::iota(parent_.begin(), parent_.end(), 0);
    }

    // Joins the sets of a and b; false when they were one set already.
    bool Join(int a, int b) {
        a = Find(a);
        b = Find(b);
        if (a == b) return false;
        // b's root is hung under a's, so the merged set keeps a's root.
        parent_[static_cast<std::size_t>(b)] = a;
        return true;
    }

  private:
    int Find(int cell) {
        while (parent_[static_cast<std::size_t>(cell)] != cell) {
            int& parent = parent_[static_cast<std::size_t>(cell)];
            // Path halving: each cell on the walk is pointed at its grandparent before moving on,
            // so later Finds meet shorter chains.
            parent = parent_[static_cast<std::size_t>(parent)];
            cell = parent;
        }
        return cell;
    }

    std::vector<int> parent_;
};

}  // namespace

void OrderWalls(std::vector<double>& keys, std::vector<mazeloom::WallEntry>& walls) {
    std::vector<std::size_t> order(keys.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [&keys](std::size_t a, std::size_t b) {
        // Keys {0.5, 0.2, 0.5} for walls A, B, C give order 1, 2, 0, so the walls become B, C, A.
        return keys[a] < keys[b] || (keys[a] == keys[b] && a > b);
    });
    std::vector<double> sortedKeys;
    std::vector<mazeloom::WallEntry> sortedWalls;
    for (std::size_t index : order) {
        sortedKeys.push_back(keys[index]);
        sortedWalls.push_back(walls[index]);
    }
    keys = std::move(sortedKeys);
    walls = std::move(sortedWalls);
}

void UnionFindKruskal(core::Maze& grid, int W, int H, core::RandomSource& random,
                      std::vector<mazeloom::WallEntry>* opened) {
    grid.Resize(W + 1, H + 1, {1, 1});
    random.Randomize();
    std::vector<double> keys(static_cast<std::size_t>(mazeloom::WallCount(W, H)));
    for (double& key : keys)
        key = random.Random();
    std::vector<mazeloom::WallEntry> walls = mazeloom::MakeWallList(W, H);
    OrderWalls(keys, walls);

    CellSets sets(W * H);
    int parts = W * H;
    for (std::size_t i = 0; parts > 1; ++i) {
        const mazeloom::WallEntry& wall = walls[i];
        // Cell (x, y) is numbered x * H + y; with H = 2, (2, 1) is 5. A false Join means the cells
        // already share a set, so opening would make a loop.
        if (!sets.Join(wall.X * H + wall.Y, (wall.X + wall.DX) * H + wall.Y + wall.DY)) continue;
        core::RemoveWall(grid, wall.X, wall.Y, wall.DX, wall.DY);
        --parts;
        if (opened) opened->push_back(wall);
    }
}

}  // namespace model
