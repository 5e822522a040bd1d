/*
 * Races solvers across maze algorithms. RunRace builds `seeds` mazes per planned algorithm in
 * parallel through RaceMaze; each is braided and then solved by every solver from the mask's first
 * cell to its last. Each run is recorded as shares of the maze's cell count. RunRace then folds
 * the runs into one RaceCell per algorithm and solver: the runs, the failures, and the spread of
 * each figure over the runs that reached the goal. RaceTable, RaceCsv and RaceChartSvg render that
 * RaceResult as an aligned text table, as CSV rows, and as an SVG heat chart coloured by the mean
 * cells entered per cell on a logarithmic scale.
 */
#include "Race.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "Braid.h"
#include "DistanceMap.h"
#include "HeatPalette.h"
#include "Parallel.h"
#include "SvgCanvas.h"

namespace mazekit {

namespace {

// One solver's run on one maze, as shares of the maze's cells.
struct Run {
    // Whether the solver's outcome was Reached; the three figures below only count toward the
    // spreads when it is.
    bool reached = false;
    // The solver's entered count divided by the maze's cells; it exceeds 1 when cells are entered
    // more than once.
    double entered = 0;
    // The size of the solver's visited set divided by the maze's cells.
    double visited = 0;
    // Path length over the shortest path length, 1 for an optimal path; left 0 for a run that
    // failed.
    double detour = 0;
};

// One job: the maze of that algorithm and seed, and every solver's run on it.
std::vector<Run> RaceMaze(const PlannedAlgorithm& planned, std::uint32_t seed, double braid,
                          const std::vector<registry::SolverVariant>& solvers,
                          const core::Mask& mask) {
    // Building and braiding draw from this one source, in that order.
    core::MersenneSource random(seed);
    random.Randomize();
    registry::BuildOptions options;
    // An empty mask is passed to the builder as no mask at all.
    options.mask = mask.Empty() ? nullptr : &mask;
    registry::BuiltMaze maze =
        planned.algorithm->build(planned.width, planned.height, random, options);
    analysis::Braid(maze.grid, maze.width, maze.height, braid, random, mask);
    const solvers::Task task{maze.grid,
                             maze.width,
                             maze.height,
                             core::FirstMazeCell(mask),
                             core::LastMazeCell(mask, maze.width, maze.height),
                             &mask};
    // The +1 turns the distance in steps into a count of cells. A goal next to the start is 1 step
    // but 2 cells, so a 2-cell path gives detour 1.0.
    const double shortest =
        analysis::DistancesFrom(maze.grid, maze.width, maze.height, task.start).At(task.goal) + 1.0;
    const double cells = static_cast<double>(core::MazeCellCount(mask, maze.width, maze.height));
    std::vector<Run> runs;
    for (const registry::SolverVariant& variant : solvers) {
        // Each solver gets a fresh source seeded with the maze's seed, so no solver's draws depend
        // on the solvers run before it.
        core::MersenneSource walk(seed);
        const solvers::Solution solution =
            variant.solver->solve(task, variant.options, walk, nullptr);
        Run run;
        run.reached = solution.outcome == solvers::Outcome::Reached;
        run.entered = static_cast<double>(solution.entered) / cells;
        run.visited = static_cast<double>(solution.visited.size()) / cells;
        run.detour = run.reached ? static_cast<double>(solution.path.size()) / shortest : 0;
        runs.push_back(run);
    }
    return runs;
}

// A figure's mean ± sd, or "-" when no run gave it.
std::string Figure(const RaceCell& cell, const Spread& spread) {
    // Also taken when no runs were made, since 0 equals 0; the spread of an empty list is then
    // never shown.
    if (cell.failed == cell.runs) return "-";
    return Fixed(spread.mean, 4) + " ± " + Fixed(spread.sd, 4);
}

// The chart's scale: 0.01 to 100 cells entered per cell, even in the logarithm.
constexpr double kScaleLow = 0.01, kScaleHigh = 100;

std::uint32_t ScaleRgb(double value) {
    // The log ratio puts 0.01 at 0, 1 at 0.5 and 100 at 1. Values outside the range clamp to the
    // ends, 0 included, whose logarithm is minus infinity.
    const double t =
        std::clamp(std::log(value / kScaleLow) / std::log(kScaleHigh / kScaleLow), 0.0, 1.0);
    // t is rounded to the nearest palette step, from 0 to kHeatSteps - 1.
    return analysis::HeatPaletteRgb(static_cast<int>(std::lround(t * (analysis::kHeatSteps - 1))));
}

std::string Hex(std::uint32_t rgb) {
    // Room for "#", six hex digits and the terminator, enough for any colour up to 0xffffff.
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", rgb);
    return text;
}

// Black on the light end of the palette, white on the dark.
const char* TextOn(std::uint32_t rgb) {
    // Weighted channel sum with the Rec. 709 luminance weights on 0..255 channels. Yellow 0xffff00
    // gives about 236.6, above 140, so its text is black.
    const double light =
        0.2126 * (rgb >> 16) + 0.7152 * ((rgb >> 8) & 0xff) + 0.0722 * (rgb & 0xff);
    return light > 140 ? "#000000" : "#ffffff";
}

std::string Number(double value) {
    // Two decimals under 10 and one from 10 up, so a value like 3.14 or 42.7 fits the chart
    // square.
    return Fixed(value, value < 10 ? 2 : 1);
}

}  // namespace

RaceResult RunRace(const std::vector<PlannedAlgorithm>& plan,
                   const std::vector<registry::SolverVariant>& solvers, int seeds, double braid,
                   int jobs, const std::function<void(std::size_t, std::size_t)>& finished,
                   const core::Mask& mask) {
    const auto perAlgorithm = static_cast<std::size_t>(seeds);
    // One job per maze: every algorithm times every seed.
    const std::size_t total = plan.size() * perAlgorithm;
    // Maze j is seed j % seeds + 1 of algorithm j / seeds.
    const std::vector<std::vector<Run>> mazes = ParallelMap<std::vector<Run>>(
        total, jobs,
        [&](std::size_t j) {
            // Example: with 5 seeds, job 7 is algorithm 1 with seed 3. Seeds run from 1 to seeds.
            return RaceMaze(plan[j / perAlgorithm],
                            static_cast<std::uint32_t>(j % perAlgorithm + 1), braid, solvers, mask);
        },
        [&](std::size_t done) {
            // The progress callback is optional; an empty function is skipped.
            if (finished) finished(done, total);
        });

    // Seeds, braid, whether a mask was used and the plan are set here; the solver labels and the
    // cells are filled below.
    RaceResult race{seeds, braid, !mask.Empty(), plan, {}, {}};
    for (const registry::SolverVariant& variant : solvers)
        race.solvers.push_back(variant.label);
    for (std::size_t a = 0; a < plan.size(); ++a) {
        std::vector<RaceCell>& row = race.cells.emplace_back();
        for (std::size_t s = 0; s < solvers.size(); ++s) {
            RaceCell cell;
            std::vector<double> entered, visited, detour;
            for (std::size_t seed = 0; seed < perAlgorithm; ++seed) {
                // Reads the maze back by the same numbering the jobs used: algorithm times seeds
                // plus the seed's index.
                const Run& run = mazes[a * perAlgorithm + seed][s];
                ++cell.runs;
                // A failed run counts toward runs and failed but adds nothing to the spreads, so
                // the means describe only the runs that reached the goal.
                if (!run.reached) {
                    ++cell.failed;
                    continue;
                }
                entered.push_back(run.entered);
                visited.push_back(run.visited);
                detour.push_back(run.detour);
            }
            // When every run failed the lists are empty; Figure, the CSV and the chart then show
            // nothing for these spreads.
            cell.entered = SpreadOf(entered);
            cell.visited = SpreadOf(visited);
            cell.detour = SpreadOf(detour);
            row.push_back(cell);
        }
    }
    return race;
}

std::string RaceTable(const RaceResult& race) {
    // Starting widths are the lengths of the header labels "algorithm" and "solver".
    std::size_t algorithmWidth = 9, solverWidth = 6;
    for (const PlannedAlgorithm& planned : race.algorithms)
        algorithmWidth = std::max(algorithmWidth, std::string(planned.algorithm->name).size());
    for (const std::string& solver : race.solvers)
        solverWidth = std::max(solverWidth, solver.size());
    constexpr std::size_t kColumn = 20;
    std::string text = Padded("algorithm", algorithmWidth) + "  " + Padded("solver", solverWidth) +
                       Padded("runs", 6, true) + Padded("failed", 8, true) + "  " +
                       Padded("entered / cell", kColumn) + "  " + Padded("visited share", kColumn) +
                       "  path / shortest\n";
    for (std::size_t a = 0; a < race.algorithms.size(); ++a)
        for (std::size_t s = 0; s < race.solvers.size(); ++s) {
            const RaceCell& cell = race.cells[a][s];
            std::string line =
                Padded(race.algorithms[a].algorithm->name, algorithmWidth) + "  " +
                Padded(race.solvers[s], solverWidth) + Padded(std::to_string(cell.runs), 6, true) +
                Padded(std::to_string(cell.failed), 8, true) + "  " +
                Padded(Figure(cell, cell.entered), kColumn) + "  " +
                Padded(Figure(cell, cell.visited), kColumn) + "  " + Figure(cell, cell.detour);
            text += line + "\n";
        }
    return text;
}

std::string RaceCsv(const RaceResult& race) {
    std::string text =
        "algorithm,width,height,braid,solver,runs,failed,entered_per_cell_mean,"
        "entered_per_cell_sd,visited_share_mean,visited_share_sd,path_per_shortest_mean,"
        "path_per_shortest_sd\n";
    for (std::size_t a = 0; a < race.algorithms.size(); ++a)
        for (std::size_t s = 0; s < race.solvers.size(); ++s) {
            const PlannedAlgorithm& planned = race.algorithms[a];
            const RaceCell& cell = race.cells[a][s];
            text += std::string(planned.algorithm->name) + "," + std::to_string(planned.width) +
                    "," + std::to_string(planned.height) + "," + Fixed(race.braid, 6) + "," +
                    race.solvers[s] + "," + std::to_string(cell.runs) + "," +
                    std::to_string(cell.failed);
            // Each of the three figures adds two fields, or two empty ones when every run failed,
            // so each row keeps the header's 13 fields.
            for (const Spread* spread : {&cell.entered, &cell.visited, &cell.detour})
                text += cell.failed == cell.runs
                            ? std::string(",,")
                            : "," + Fixed(spread->mean, 6) + "," + Fixed(spread->sd, 6);
            text += "\n";
        }
    return text;
}

std::string RaceChartSvg(const RaceResult& race) {
    // Chart layout in SVG units: the left margin, each grid square's size, and the height taken by
    // the titles above the solver names.
    constexpr int kLeft = 24, kSquareWidth = 84, kSquareHeight = 36, kTop = 70;
    // The solvers' names slant up and to the right above their columns, at 7 units a character
    // of 12-unit sans-serif; the algorithms' names stand left of their rows.
    constexpr double kSlant = 40;
    std::size_t longestSolver = 0, longestAlgorithm = 0;
    for (const std::string& solver : race.solvers)
        longestSolver = std::max(longestSolver, solver.size());
    for (const PlannedAlgorithm& planned : race.algorithms)
        longestAlgorithm = std::max(longestAlgorithm, std::string(planned.algorithm->name).size());
    // Seven units a character plus margins. A longest name of 12 characters gives 24 + 84 + 12 =
    // 120 units for the name column.
    const int names = kLeft + static_cast<int>(longestAlgorithm) * 7 + 12;
    // The rise of the longest slanted name, 7 x length x sin 40°, plus a margin. For 10 characters
    // that is about 45, so 69 units.
    const int header = static_cast<int>(std::ceil(7.0 * static_cast<double>(longestSolver) *
                                                  std::sin(kSlant * std::numbers::pi / 180))) +
                       24;
    const int columns = static_cast<int>(race.solvers.size());
    const int rows = static_cast<int>(race.algorithms.size());
    const int gridTop = kTop + header, gridLeft = names;
    const int legendTop = gridTop + rows * kSquareHeight + 36;
    // Wide enough for the last column's name, the title and the scale.
    double right = gridLeft + columns * kSquareWidth;
    // A slanted name runs 7 x length x cos 40° to the right of its column's centre, so the last
    // columns can push the right edge past the grid.
    for (int s = 0; s < columns; ++s)
        right = std::max(right, gridLeft + (s + 0.5) * kSquareWidth +
                                    7.0 * static_cast<double>(race.solvers[s].size()) *
                                        std::cos(kSlant * std::numbers::pi / 180));
    // Never narrower than 560, which leaves room for the title and the 320-unit scale.
    const int width = std::max(static_cast<int>(std::ceil(right)) + kLeft, 560);
    const int height = legendTop + 60;

    std::string subtitle;
    // With no algorithms in the plan the subtitle stays empty. Otherwise the size is read from the
    // first planned algorithm.
    if (!race.algorithms.empty())
        subtitle = std::to_string(race.algorithms.front().width) + " × " +
                   std::to_string(race.algorithms.front().height) + " cells, " +
                   std::to_string(race.seeds) + " mazes of each algorithm, " +
                   (race.braid > 0 ? "braided with p = " + Fixed(race.braid, 2)
                                   : std::string("perfect (no loops)")) +
                   (race.onMask ? "; on a mask, its first cell to its last" : "; corner to corner");
    std::string svg = ChartStart(width, height);
    svg += "<title>mazekit race: " + platform::XmlEscaped(subtitle) + "</title>\n";
    svg += "<text x=\"" + std::to_string(kLeft) +
           "\" y=\"24\" font-size=\"16\" font-weight=\"bold\">mazekit race: cells entered per "
           "cell of the maze</text>\n";
    svg += "<text x=\"" + std::to_string(kLeft) + "\" y=\"42\">" + platform::XmlEscaped(subtitle) +
           "</text>\n<text x=\"" + std::to_string(kLeft) +
           "\" y=\"58\">the mean over the runs that reached the goal; runs that failed are "
           "counted under it</text>\n";

    for (int s = 0; s < columns; ++s) {
        // Each name starts just left of its column's centre and 8 units above the grid. It is
        // turned 40° so it rises to the right.
        const double x = gridLeft + (s + 0.5) * kSquareWidth - 4, y = gridTop - 8;
        svg += "<text class=\"solver\" transform=\"translate(" + Fixed(x, 1) + " " + Fixed(y, 1) +
               ") rotate(-" + Fixed(kSlant, 0) + ")\">" +
               platform::XmlEscaped(race.solvers[static_cast<std::size_t>(s)]) + "</text>\n";
    }
    for (int a = 0; a < rows; ++a) {
        const int top = gridTop + a * kSquareHeight;
        svg += "<text class=\"algorithm\" x=\"" + std::to_string(gridLeft - 8) + "\" y=\"" +
               std::to_string(top + kSquareHeight / 2 + 4) + "\" text-anchor=\"end\">" +
               platform::XmlEscaped(race.algorithms[static_cast<std::size_t>(a)].algorithm->name) +
               "</text>\n";
        for (int s = 0; s < columns; ++s) {
            const RaceCell& cell =
                race.cells[static_cast<std::size_t>(a)][static_cast<std::size_t>(s)];
            const int left = gridLeft + s * kSquareWidth;
            // A cell where every run failed takes the palette's unreachable colour instead of a
            // scale colour.
            const bool none = cell.failed == cell.runs;
            const std::uint32_t rgb =
                none ? analysis::kUnreachableRgb : ScaleRgb(cell.entered.mean);
            const std::string centre = std::to_string(left + kSquareWidth / 2);
            svg +=
                "<rect x=\"" + std::to_string(left) + "\" y=\"" + std::to_string(top) +
                "\" width=\"" + std::to_string(kSquareWidth - 1) + "\" height=\"" +
                std::to_string(kSquareHeight - 1) + "\" fill=\"" + Hex(rgb) + "\"><title>" +
                platform::XmlEscaped(
                    std::string(race.algorithms[static_cast<std::size_t>(a)].algorithm->name) +
                    ", " + race.solvers[static_cast<std::size_t>(s)] + ": entered per cell " +
                    Figure(cell, cell.entered) + ", visited share " + Figure(cell, cell.visited) +
                    ", path / shortest " + Figure(cell, cell.detour) + ", " +
                    std::to_string(cell.failed) + " of " + std::to_string(cell.runs) + " failed") +
                "</title></rect>\n";
            // The value's text colour follows the square's brightness so it stays readable on both
            // ends of the palette.
            const std::string ink = TextOn(rgb);
            // With failures the value moves up from 22 to 16, leaving room for the failure count
            // drawn at 30.
            svg += "<text x=\"" + centre + "\" y=\"" +
                   std::to_string(top + (cell.failed > 0 ? 16 : 22)) +
                   "\" text-anchor=\"middle\" fill=\"" + ink + "\">" +
                   (none ? "-" : Number(cell.entered.mean)) + "</text>\n";
            if (cell.failed > 0)
                svg += "<text x=\"" + centre + "\" y=\"" + std::to_string(top + 30) +
                       "\" text-anchor=\"middle\" font-size=\"10\" fill=\"" + ink + "\">" +
                       std::to_string(cell.failed) + " failed</text>\n";
        }
    }

    // The scale: the palette from kScaleLow to kScaleHigh, a tick at each power of ten.
    constexpr int kScaleWidth = 320;
    svg += "<text x=\"" + std::to_string(gridLeft) + "\" y=\"" + std::to_string(legendTop - 6) +
           "\">cells entered per cell (logarithmic)</text>\n";
    // kHeatSteps rectangles span the 320-unit scale. Each is 0.3 wider than its share so that
    // neighbours overlap and no gap shows between them.
    for (int k = 0; k < analysis::kHeatSteps; ++k)
        svg += "<rect x=\"" + Fixed(gridLeft + k * kScaleWidth / double(analysis::kHeatSteps), 2) +
               "\" y=\"" + std::to_string(legendTop) + "\" width=\"" +
               Fixed(kScaleWidth / double(analysis::kHeatSteps) + 0.3, 2) +
               "\" height=\"14\" fill=\"" + Hex(analysis::HeatPaletteRgb(k)) + "\"/>\n";
    const char* const ticks[] = {"0.01", "0.1", "1", "10", "100"};
    // 0.01 to 100 spans four powers of ten, so the ticks fall at quarters of the scale, matching
    // ScaleRgb's mapping; 1 sits at 160.
    for (int power = 0; power <= 4; ++power) {
        const std::string x = Fixed(gridLeft + power * kScaleWidth / 4.0, 1);
        svg += "<line x1=\"" + x + "\" y1=\"" + std::to_string(legendTop + 14) + "\" x2=\"" + x +
               "\" y2=\"" + std::to_string(legendTop + 19) + "\" stroke=\"#000000\"/>\n<text x=\"" +
               x + "\" y=\"" + std::to_string(legendTop + 32) + "\" text-anchor=\"middle\">" +
               ticks[power] + "</text>\n";
    }
    // Closes the document that ChartStart opened.
    return svg + "</svg>\n";
}

}  // namespace mazekit
