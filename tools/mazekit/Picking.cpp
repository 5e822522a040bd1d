/*
 * Builds mazes from seeds and picks them by difficulty. BuildFromSeed runs one recipe with one
 * seed through build, braiding, choice of ends, solving and measuring. PickMazes calls it for
 * consecutive seeds, keeps those in the wanted band and tallies every band for its failure
 * message.
 */
#include "Picking.h"

#include "Braid.h"
#include "DistanceMap.h"
#include "EdgeEnds.h"
#include "Failure.h"
#include "KeyValues.h"
#include "Limits.h"
#include "PathSearch.h"

namespace mazekit {

PickedMaze BuildFromSeed(const MazeRecipe& recipe, std::uint32_t seed) {
    PickedMaze maze;
    maze.seed = seed;
    core::MersenneSource random(seed);
    // The same random source then feeds the build and the braid, in that order, so one seed gives
    // one maze only while that order is kept.
    random.Randomize();
    maze.built = recipe.algorithm->build(recipe.width, recipe.height, random, recipe.options);
    registry::BuiltMaze& built = maze.built;
    const core::Mask noMask;
    // Without a mask, the analysis calls get an empty mask rather than null.
    const core::Mask& mask = recipe.options.mask ? *recipe.options.mask : noMask;
    analysis::Braid(built.grid, built.width, built.height, recipe.braid, random, mask);
    if (recipe.farthest) {
        const analysis::EdgeEnds ends =
            analysis::FarthestEdgeEnds(built.grid, built.width, built.height, mask);
        maze.entrance = ends.entrance;
        maze.exit = ends.exit;
    } else {
        maze.entrance = core::FirstMazeCell(mask);
        maze.exit = core::LastMazeCell(mask, built.width, built.height);
    }
    // A maze with loops shows the shortest way, the one the wave solver finds; a perfect maze
    // has only one.
    maze.path = recipe.braid > 0 ? analysis::ShortestPath(built.grid, built.width, built.height,
                                                          maze.entrance, maze.exit)
                                 : core::SearchPath(built.grid, built.width, built.height,
                                                    maze.entrance, maze.exit);
    // Every build the commands take joins its ends (RefuseCellsApart turns the others away); a
    // maze without a way through is never shown, nor ranked, as a puzzle.
    if (maze.path.empty())
        Fail("the maze from seed " + std::to_string(seed) + " has no way from " +
             analysis::CellText(maze.entrance) + " to " + analysis::CellText(maze.exit));
    // The difficulty depends on the path chosen above, the shortest or the only one.
    maze.difficulty =
        analysis::MeasureDifficulty(built.grid, built.width, built.height, maze.path, mask);
    return maze;
}

std::vector<PickedMaze> PickMazes(const MazeRecipe& recipe, std::uint32_t firstSeed, int count,
                                  std::optional<analysis::DifficultyBand> band,
                                  const std::function<void(int built, int found)>& building) {
    std::vector<PickedMaze> picked;
    // Without a band exactly count seeds are built; with one, up to kMaxCandidates are built,
    // stopping as soon as count are found.
    const int candidates = band ? kMaxCandidates : count;
    int inBand[3] = {0, 0, 0};
    for (int i = 0; i < candidates && static_cast<int>(picked.size()) < count; ++i) {
        if (building) building(i, static_cast<int>(picked.size()));
        // Seed arithmetic is unsigned 32-bit, so 4294967295 + 1 wraps to 0.
        PickedMaze maze = BuildFromSeed(recipe, firstSeed + static_cast<std::uint32_t>(i));
        const analysis::DifficultyBand its = analysis::BandOf(maze.difficulty.figure);
        // Every candidate is tallied by band, whether kept or not, for the message below.
        ++inBand[static_cast<int>(its)];
        if (!band || its == *band) picked.push_back(std::move(maze));
    }
    // This branch is reachable only with a band and only after all kMaxCandidates were built,
    // which is why *band and the range firstSeed..firstSeed + kMaxCandidates - 1 hold. For
    // example, count 3 from seed 10 with 2 hard found reports seeds 10..209.
    if (static_cast<int>(picked.size()) < count) {
        using analysis::DifficultyBand;
        const std::uint32_t last = firstSeed + static_cast<std::uint32_t>(kMaxCandidates - 1);
        Fail("only " + std::to_string(picked.size()) + " of the " + std::to_string(kMaxCandidates) +
             " mazes from seeds " + std::to_string(firstSeed) + ".." + std::to_string(last) +
             " are " + std::string(analysis::BandName(*band)) + ", " + std::to_string(count) +
             " wanted (" + std::to_string(inBand[static_cast<int>(DifficultyBand::Easy)]) +
             " easy, " + std::to_string(inBand[static_cast<int>(DifficultyBand::Medium)]) +
             " medium, " + std::to_string(inBand[static_cast<int>(DifficultyBand::Hard)]) +
             " hard); try another --seed or band");
    }
    return picked;
}

}  // namespace mazekit
