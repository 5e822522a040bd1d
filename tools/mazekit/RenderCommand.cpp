// mazekit render: a maze drawn into a PNG or SVG picture, with a path and a heat map if asked.
#include "CommandLine.h"
#include "Commands.h"
#include "DistanceMap.h"
#include "FileNames.h"
#include "GridView.h"
#include "HeatPalette.h"
#include "Limits.h"
#include "LongestPath.h"
#include "PathSearch.h"
#include "Picture.h"
#include "SaveMessages.h"
#include "Solving.h"

namespace mazekit {

namespace {

// The bounds only a --cell given on the command line is checked against; the default from
// CellSizeFor is used unchecked.
constexpr int kMinCellPixels = 1;  // below kBlockCellsBelow, a block raster
constexpr int kMaxCellPixels = 40;

// Checks the options, builds the overlays (heat map, path, visited cells), then writes the
// picture; nothing is written to the output stream.
int Render(const CommandLine& line, std::ostream&, std::ostream& err) {
    const QString fileName = line.OutputName();
    // Chosen by the file name alone: any name not ending in ".svg", in any case, is written as a
    // PNG, so "maze.SVG" is an SVG and "maze" is a PNG.
    const PictureFormat format =
        fileName.endsWith(u".svg", Qt::CaseInsensitive) ? PictureFormat::Svg : PictureFormat::Png;

    const core::ReadResult maze = line.ReadMaze(0);
    int cellSize = core::CellSizeFor(maze.width, maze.height);
    if (line.IsSet("cell")) {
        cellSize = ParseInt(line.Value("cell"), "--cell");
        if (cellSize < kMinCellPixels || cellSize > kMaxCellPixels)
            Fail("--cell must lie in " + std::to_string(kMinCellPixels) + ".." +
                 std::to_string(kMaxCellPixels) + ", not " + std::to_string(cellSize));
    }
    const QSize size = PictureSize(maze.width, maze.height, cellSize);
    // The pixel count is taken in long long because width times height of a large picture can
    // overflow int; the help text's example is 1000 x 1000 cells at 8 pixels giving 64 million.
    // SVGs skip this check.
    if (format == PictureFormat::Png &&
        static_cast<long long>(size.width()) * size.height() > kMaxPngPixels)
        Fail("a PNG of " + std::to_string(size.width()) + " x " + std::to_string(size.height()) +
             " pixels is more than the " + std::to_string(kMaxPngPixels / 1'000'000) +
             " million pixels mazekit draws; write an SVG instead" +
             (cellSize > kMinCellPixels ? " or give a smaller --cell" : ""));
    // All option combinations are checked before the heat map is computed or a solver runs, so a
    // bad combination fails without doing that work.
    if (line.IsSet("from") && !line.IsSet("heat")) Fail("--from goes with --heat");
    const bool solver = line.IsSet("method");
    if (!line.IsSet("solve") &&
        (solver || line.IsSet("hand") || line.IsSet("seed") || line.IsSet("draws")))
        Fail("--method, --hand, --seed and --draws go with --solve");
    if (solver && line.IsSet("heat"))
        Fail("--heat and --method both colour the cells; give one of them");
    if (solver && line.IsSet("longest"))
        Fail("--longest and --method each mark a path; give one of them");
    std::optional<analysis::DistanceMap> heat;
    if (line.IsSet("heat")) {
        // Without --from the heat starts at the mask's first cell in row order.
        const core::CellPos start = CellOption(line, "from", maze, core::FirstMazeCell(maze.mask));
        heat = analysis::DistancesFrom(maze.maze, maze.width, maze.height, start);
    }
    Overlays overlays;
    // The overlay points into the local optional, which lives until WritePicture has drawn it.
    overlays.heat = heat ? &*heat : nullptr;
    // A reference into the overlays, so whichever branch fills it fills the path that gets drawn.
    std::vector<core::CellPos>& path = overlays.path;
    // --longest is checked first, so with both --longest and a plain --solve the longest path is
    // drawn and --solve is ignored. FindLongestPath supplies only the two ends; the marked path is
    // a shortest path between them.
    if (line.IsSet("longest")) {
        const analysis::LongestPath longest =
            analysis::FindLongestPath(maze.maze, maze.width, maze.height, maze.mask);
        path = analysis::ShortestPath(maze.maze, maze.width, maze.height, longest.from, longest.to);
    } else if (line.IsSet("solve")) {
        const core::CellPos first = core::FirstMazeCell(maze.mask),
                            last = core::LastMazeCell(maze.mask, maze.width, maze.height);
        if (solver) {
            // The task points at the maze's mask, which outlives the run because both live in this
            // function.
            const solvers::Task task{maze.maze, maze.width, maze.height, first, last, &maze.mask};
            SolverRun run = RunSolver(line, task);
            path = std::move(run.solution.path);
            // The cells the solver visited are moved into the overlay that is tinted under the
            // path.
            overlays.visited = std::move(run.solution.visited);
            // A shortfall note is only a warning on err; the picture is still written with
            // whatever path the solver produced.
            if (const std::string note = ShortfallNote(run, task); !note.empty())
                err << "mazekit: " << note << '\n';
        } else {
            // The way a solver of the puzzle wants: the shortest, on a perfect maze its only one.
            path = analysis::ShortestPath(maze.maze, maze.width, maze.height, first, last);
        }
        // An empty path is reported but is not a failure: the picture is written without dots and
        // the command still succeeds.
        if (path.empty())
            err << "mazekit: no path from " << first.x << "," << first.y << " to " << last.x << ","
                << last.y << "; the picture has no dots\n";
    }
    const std::string picture = EncodeFileName(fileName);
    const core::SaveResult saved =
        WritePicture(picture, format, maze.maze, overlays, cellSize, maze.mask);
    // A failed save turns into one line from SaveFailureLine, naming the encoded file name, and is
    // passed to Fail.
    if (!saved.ok) Fail(SaveFailureLine(saved.failure, picture));
    return kSuccess;
}

}  // namespace

// The long help's %1 and %2 are filled from kMaxPngPixels in millions and from kHeatSteps, and the
// --cell text from the same constants Render checks against, so the help matches the limits that
// are enforced.
Command RenderCommand() {
    return {
        "render",
        "Draw a maze, with its corner-to-corner or longest path and a heat map if asked.",
        QStringLiteral(
            "Draws a maze as the workbench does, black walls on white, into a PNG or SVG "
            "picture.\nA PNG may have at most %1 million pixels (a 1000 x 1000 maze at 8 "
            "pixels a cell\nhas 64 million); larger ones are refused with exit status 2. "
            "An SVG has no limit:\nit draws each straight run of walls as one line. --heat "
            "colours each cell by its distance\nin steps from the start cell, dark violet near to "
            "yellow far (viridis, %2 steps;\ncells the start cannot reach are grey), under the "
            "walls and the dots. --solve marks\nthe shortest way; --solve --method NAME marks that "
            "solver's path instead, over the\ncells it visited in a faint blue (--method "
            "depth-first: the windows' Solve).\nOn a maze file with a mask nothing is drawn "
            "outside "
            "the mask; --solve runs from\nits first cell to its last in row order, and --heat "
            "starts from its first.")
            .arg(kMaxPngPixels / 1'000'000)
            .arg(analysis::kHeatSteps),
        {MazeFileArgument("FILE")},
        QList{QCommandLineOption("solve",
                                 "Mark the path from the top-left to the bottom-right cell with "
                                 "black dots: the shortest way (a maze without loops has only "
                                 "one), or with --method that solver's, over the cells it "
                                 "visited in a faint blue."),
              MethodOption(QStringLiteral("the shortest way, no cells tinted"))} +
            SolverOptions() + QList{SeedOption("walk"), DrawsOption()} +
            QList{
                QCommandLineOption("longest",
                                   "Mark the longest path instead: a shortest path between the two "
                                   "cells farthest apart."),
                QCommandLineOption("heat",
                                   "Fill each cell with the colour of its distance from the "
                                   "start cell."),
                QCommandLineOption("from",
                                   "The heat map's start cell (default 0,0; on a mask its "
                                   "first cell).",
                                   "X,Y"),
                QCommandLineOption("cell",
                                   QStringLiteral("Pixels per cell, %1..%2 (default: 16 up to 50 "
                                                  "x 50 cells, 11 up to 70 x 70, else 8). Below "
                                                  "%3 the maze is a block raster: each cell N x N "
                                                  "pixels, each wall one pixel, the path red, no "
                                                  "margin.")
                                       .arg(kMinCellPixels)
                                       .arg(kMaxCellPixels)
                                       .arg(kBlockCellsBelow),
                                   "PIXELS")},
        OutputSpec{"picture", {".png", ".svg"}, true},
        Render};
}

}  // namespace mazekit
