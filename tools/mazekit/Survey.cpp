#include "Survey.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "DistanceMap.h"
#include "Figures.h"
#include "Parallel.h"
#include "SvgCanvas.h"

namespace mazekit {

namespace {

// What a survey measures of one maze, for its figures.
struct Measured {
    analysis::Figures figures;
    double cells;        // the maze's cells: a mask's inside cells
    int cornerDistance;  // steps from the top-left to the bottom-right cell, or kUnreachable
};

// One figure a survey compares.
struct Figure {
    const char* key;     // its columns in the CSV: "dead_end_share"_mean and _sd
    const char* title;   // in the table and the chart's legend
    const char* colour;  // its bars: told apart by hue and brightness alike, also with the
                         // common colour-vision deficiencies
    double (*measure)(const Measured&);  // its value on one maze, a share of the cells
};

const Figure kFigures[kSurveyFigures] = {
    // Cells outside a mask have no open side, so the counts hold only the maze's own cells.
    {"dead_end_share", "dead-end share", "#0072b2",
     [](const Measured& m) { return m.figures.deadEnds / m.cells; }},
    {"junction_share", "junction share", "#e69f00",
     [](const Measured& m) { return (m.figures.junctions3 + m.figures.junctions4) / m.cells; }},
    {"straight_share", "straight share", "#009e73",
     [](const Measured& m) { return m.figures.straights / m.cells; }},
    {"longest_path_share", "longest path / cells", "#cc79a7",
     [](const Measured& m) { return m.figures.longest.length / m.cells; }},
    {"corner_path_share", "corner path / cells", "#d55e00",
     [](const Measured& m) {
         return m.cornerDistance == analysis::kUnreachable ? 0 : (m.cornerDistance + 1.0) / m.cells;
     }},
};

}  // namespace

std::vector<SurveyRow> RunSurvey(
    const std::vector<PlannedAlgorithm>& plan, int seeds, int jobs,
    const std::function<void(std::size_t done, std::size_t total)>& finished,
    const core::Mask& mask) {
    using Values = std::array<double, kSurveyFigures>;
    const auto perAlgorithm = static_cast<std::size_t>(seeds);
    const std::size_t total = plan.size() * perAlgorithm;
    // Maze j is seed j % seeds + 1 of algorithm j / seeds.
    const std::vector<Values> mazes = ParallelMap<Values>(
        total, jobs,
        [&](std::size_t j) {
            const PlannedAlgorithm& planned = plan[j / perAlgorithm];
            core::MersenneSource random(static_cast<std::uint32_t>(j % perAlgorithm + 1));
            random.Randomize();
            registry::BuildOptions options;
            options.mask = mask.Empty() ? nullptr : &mask;
            const registry::BuiltMaze maze =
                planned.algorithm->build(planned.width, planned.height, random, options);
            const Measured measured{
                analysis::Measure(maze.grid, maze.width, maze.height),
                static_cast<double>(core::MazeCellCount(mask, maze.width, maze.height)),
                analysis::DistancesFrom(maze.grid, maze.width, maze.height,
                                        core::FirstMazeCell(mask))
                    .At(core::LastMazeCell(mask, maze.width, maze.height))};
            Values values;
            for (int k = 0; k < kSurveyFigures; ++k)
                values[static_cast<std::size_t>(k)] = kFigures[k].measure(measured);
            return values;
        },
        [&](std::size_t done) {
            if (finished) finished(done, total);
        });

    std::vector<SurveyRow> rows;
    for (std::size_t a = 0; a < plan.size(); ++a) {
        SurveyRow row{plan[a].algorithm->name, plan[a].width, plan[a].height, seeds, {}};
        for (int k = 0; k < kSurveyFigures; ++k) {
            std::vector<double> values;
            for (std::size_t seed = 0; seed < perAlgorithm; ++seed)
                values.push_back(mazes[a * perAlgorithm + seed][static_cast<std::size_t>(k)]);
            row.figures[k] = SpreadOf(values);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string SurveyTable(const std::vector<SurveyRow>& rows) {
    std::size_t nameWidth = 9;
    for (const SurveyRow& row : rows)
        nameWidth = std::max(nameWidth, row.algorithm.size());
    constexpr std::size_t kColumn = 22;
    std::string text =
        Padded("algorithm", nameWidth) + "  " + Padded("size", 11) + Padded("mazes", 5, true);
    for (const Figure& figure : kFigures)
        text += "  " + Padded(figure.title, kColumn);
    while (text.back() == ' ')
        text.pop_back();
    text += "\n";
    for (const SurveyRow& row : rows) {
        text += Padded(row.algorithm, nameWidth) + "  " +
                Padded(std::to_string(row.width) + " x " + std::to_string(row.height), 11) +
                Padded(std::to_string(row.mazes), 5, true);
        for (const Spread& spread : row.figures)
            text += "  " + Padded(Fixed(spread.mean, 4) + " ± " + Fixed(spread.sd, 4), kColumn);
        while (!text.empty() && text.back() == ' ')
            text.pop_back();
        text += "\n";
    }
    return text;
}

std::string SurveyCsv(const std::vector<SurveyRow>& rows) {
    std::string text = "algorithm,width,height,mazes";
    for (const Figure& figure : kFigures)
        text += std::string(",") + figure.key + "_mean," + figure.key + "_sd";
    text += "\n";
    for (const SurveyRow& row : rows) {
        text += row.algorithm + "," + std::to_string(row.width) + "," + std::to_string(row.height) +
                "," + std::to_string(row.mazes);
        for (const Spread& spread : row.figures)
            text += "," + Fixed(spread.mean, 6) + "," + Fixed(spread.sd, 6);
        text += "\n";
    }
    return text;
}

std::string SurveyChartSvg(const std::vector<SurveyRow>& rows) {
    constexpr int kBar = 13, kGroupGap = 22, kLeft = 70, kRight = 24, kPlot = 320;
    constexpr int kLegendTop = 62, kLegendRow = 20;
    const int group = kSurveyFigures * kBar + kGroupGap;
    const int groups = static_cast<int>(rows.size());
    // Each group's name reads down and to the right from under its bars: a
    // name starts where it is placed, whatever its length and however a
    // viewer measures it, and runs away from the axis. (Some viewers ignore
    // text-anchor, so a name ending at its group could run up over the bars.)
    constexpr double kSlant = 35, kNameDown = 14, kNameBack = 6;
    const double cosine = std::cos(kSlant * std::numbers::pi / 180),
                 sine = std::sin(kSlant * std::numbers::pi / 180);
    const auto nameLeft = [&](int g) {
        return kLeft + kGroupGap / 2 + g * group + kSurveyFigures * kBar / 2.0 - kNameBack;
    };
    // Room for the names at the right and below the axis, taking 7.5 units a
    // character (more than 12-unit sans-serif needs), 12 above the baseline
    // and 4 below.
    double nameRight = 0, nameDepth = 0;
    for (int g = 0; g < groups; ++g) {
        const double length =
            7.5 * static_cast<double>(rows[static_cast<std::size_t>(g)].algorithm.size());
        nameRight = std::max(nameRight, nameLeft(g) + length * cosine + 12 * sine);
        nameDepth = std::max(nameDepth, kNameDown + length * sine + 4 * cosine);
    }
    const int width = std::max(
        {kLeft + groups * group + kRight, static_cast<int>(std::ceil(nameRight)) + kRight, 720});
    const int bottom = std::max(120, static_cast<int>(std::ceil(nameDepth)) + 24);

    // The legend, one swatch per figure, in rows under the title; text is
    // taken as 7 units a character, about what 12-unit sans-serif needs.
    std::string legend;
    int legendX = kLeft, legendY = kLegendTop;
    for (int k = 0; k < kSurveyFigures; ++k) {
        const int itemWidth = 17 + static_cast<int>(std::string(kFigures[k].title).size()) * 7 + 18;
        if (legendX > kLeft && legendX + itemWidth > width - kRight) {
            legendX = kLeft;
            legendY += kLegendRow;
        }
        legend += "<rect x=\"" + std::to_string(legendX) + "\" y=\"" +
                  std::to_string(legendY - 10) + "\" width=\"12\" height=\"12\" fill=\"" +
                  kFigures[k].colour + "\"/>\n<text x=\"" + std::to_string(legendX + 17) +
                  "\" y=\"" + std::to_string(legendY) + "\">" + kFigures[k].title + "</text>\n";
        legendX += itemWidth;
    }
    const int kTop = legendY + 30;
    const int height = kTop + kPlot + bottom;
    const int base = kTop + kPlot;  // the y of 0 on the axis
    const auto y = [&](double share) { return base - share * kPlot; };
    std::string svg = ChartStart(width, height);
    std::string subtitle;
    if (!rows.empty())
        subtitle = std::to_string(rows.front().width) + " × " +
                   std::to_string(rows.front().height) + " cells, " +
                   std::to_string(rows.front().mazes) +
                   " mazes of each algorithm; bars: mean, whiskers: ± standard deviation";
    svg += "<title>mazekit survey: " + platform::XmlEscaped(subtitle) + "</title>\n";
    svg += "<text x=\"" + std::to_string(kLeft) +
           "\" y=\"24\" font-size=\"16\" font-weight=\"bold\">mazekit survey</text>\n";
    svg += "<text x=\"" + std::to_string(kLeft) + "\" y=\"42\">" + platform::XmlEscaped(subtitle) +
           "</text>\n";
    svg += legend;

    // The axis: a grid line every 0.1, labelled every 0.2.
    for (int tick = 0; tick <= 10; ++tick) {
        const std::string ty = Fixed(y(tick / 10.0), 1);
        svg += "<line x1=\"" + std::to_string(kLeft) + "\" y1=\"" + ty + "\" x2=\"" +
               std::to_string(width - kRight) + "\" y2=\"" + ty + "\" stroke=\"" +
               (tick == 0 ? "#000000" : "#dddddd") + "\"/>\n";
        if (tick % 2 == 0)
            svg += "<text x=\"" + std::to_string(kLeft - 6) + "\" y=\"" +
                   Fixed(y(tick / 10.0) + 4, 1) + "\" text-anchor=\"end\">" +
                   Fixed(tick / 10.0, 1) + "</text>\n";
    }
    svg += "<line x1=\"" + std::to_string(kLeft) + "\" y1=\"" + std::to_string(kTop) + "\" x2=\"" +
           std::to_string(kLeft) + "\" y2=\"" + std::to_string(base) + "\" stroke=\"#000000\"/>\n";
    svg += "<text transform=\"translate(20 " + std::to_string(base - kPlot / 2) +
           ") rotate(-90)\" text-anchor=\"middle\">share of the maze's cells</text>\n";

    // The bars with their whiskers, and each group's name below it.
    for (int g = 0; g < groups; ++g) {
        const SurveyRow& row = rows[static_cast<std::size_t>(g)];
        const int left = kLeft + kGroupGap / 2 + g * group;
        for (int k = 0; k < kSurveyFigures; ++k) {
            const Spread& s = row.figures[k];
            const double x = left + k * kBar;
            svg += "<rect x=\"" + Fixed(x, 1) + "\" y=\"" + Fixed(y(s.mean), 1) + "\" width=\"" +
                   std::to_string(kBar - 1) + "\" height=\"" + Fixed(s.mean * kPlot, 1) +
                   "\" fill=\"" + kFigures[k].colour + "\"><title>" +
                   platform::XmlEscaped(row.algorithm) + ", " + kFigures[k].title + ": " +
                   Fixed(s.mean, 4) + " ± " + Fixed(s.sd, 4) + "</title></rect>\n";
            if (s.sd > 0) {
                const std::string cx = Fixed(x + (kBar - 1) / 2.0, 1);
                const std::string lo = Fixed(y(std::max(0.0, s.mean - s.sd)), 1),
                                  hi = Fixed(y(std::min(1.0, s.mean + s.sd)), 1);
                svg += "<path d=\"M" + cx + " " + lo + "V" + hi + "M" + Fixed(x + 2, 1) + " " + hi +
                       "h" + std::to_string(kBar - 5) + "M" + Fixed(x + 2, 1) + " " + lo + "h" +
                       std::to_string(kBar - 5) + "\" stroke=\"#000000\" fill=\"none\"/>\n";
            }
        }
        svg += "<text class=\"algorithm\" transform=\"translate(" + Fixed(nameLeft(g), 1) + " " +
               Fixed(base + kNameDown, 1) + ") rotate(" + Fixed(kSlant, 0) + ")\">" +
               platform::XmlEscaped(row.algorithm) + "</text>\n";
    }
    return svg + "</svg>\n";
}

}  // namespace mazekit
