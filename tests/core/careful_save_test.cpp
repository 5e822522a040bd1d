// What the maze file's save keeps of the file it replaces.
#include "CarefulSaveTests.h"
#include "MazeFile.h"

namespace {

core::SaveResult SaveA40By40Maze(const std::string& path) {
    const core::Maze walled(41, 41, {1, 1});
    const core::WriteResult written = core::WriteMazeFile(path, walled, 40, 40);
    return {written.ok, written.failure};
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(MazeFile, CarefulSaveKeeps,
                         ::testing::Values(testing_support::CarefulSaver{"maze", SaveA40By40Maze}),
                         testing_support::SaverName);
