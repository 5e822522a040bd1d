#include "Survey.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "DistanceMap.h"
#include "Figures.h"
#include "SvgCanvas.h"

namespace mazekit {

namespace {

const char* const kNames[kSurveyFigures] = {"dead-end share", "junction share", "straight share",
                                            "longest path / cells", "corner path / cells"};
const char* const kKeys[kSurveyFigures] = {"dead_end_share", "junction_share", "straight_share",
                                           "longest_path_share", "corner_path_share"};
// Told apart by hue and brightness alike, also with the common colour-vision deficiencies.
const char* const kBarColours[kSurveyFigures] = {"#0072b2", "#e69f00", "#009e73", "#cc79a7",
                                                 "#d55e00"};

Spread SpreadOf(const std::vector<double>& values) {
    Spread spread;
    if (values.empty()) return spread;
    for (double v : values)
        spread.mean += v;
    spread.mean /= static_cast<double>(values.size());
    if (values.size() > 1) {
        double squares = 0;
        for (double v : values)
            squares += (v - spread.mean) * (v - spread.mean);
        spread.sd = std::sqrt(squares / static_cast<double>(values.size() - 1));
    }
    return spread;
}

std::string Fixed(double value, int decimals) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

std::string Padded(std::string text, std::size_t width, bool right = false) {
    // Characters, not bytes: "±" takes two bytes and one column.
    std::size_t columns = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++columns;
    const std::string pad(columns < width ? width - columns : 0, ' ');
    return right ? pad + text : text + pad;
}

}  // namespace

const char* SurveyFigureName(int figure) {
    return kNames[figure];
}

const char* SurveyFigureKey(int figure) {
    return kKeys[figure];
}

SurveyRow SurveyAlgorithm(const Algorithm& algorithm, int width, int height, int seeds,
                          const std::function<void(int done)>& done) {
    SurveyRow row{algorithm.name, width, height, seeds, {}};
    std::vector<double> values[kSurveyFigures];
    for (int seed = 1; seed <= seeds; ++seed) {
        core::MersenneSource random(static_cast<std::uint32_t>(seed));
        random.Randomize();
        const BuiltMaze maze = algorithm.build(width, height, random, BuildOptions{});
        const analysis::Figures f = analysis::Measure(maze.grid, maze.width, maze.height);
        const double cells = f.cells;
        const int corner = analysis::DistancesFrom(maze.grid, maze.width, maze.height, {0, 0})
                               .At({maze.width - 1, maze.height - 1});
        values[0].push_back(f.deadEndShare);
        values[1].push_back(f.junctionShare);
        values[2].push_back(f.straightShare);
        values[3].push_back(f.longest.length / cells);
        values[4].push_back(corner == analysis::kUnreachable ? 0 : (corner + 1) / cells);
        if (done) done(seed);
    }
    for (int k = 0; k < kSurveyFigures; ++k)
        row.figures[k] = SpreadOf(values[k]);
    return row;
}

std::string SurveyTable(const std::vector<SurveyRow>& rows) {
    std::size_t nameWidth = 9;
    for (const SurveyRow& row : rows)
        nameWidth = std::max(nameWidth, row.algorithm.size());
    constexpr std::size_t kColumn = 22;
    std::string text =
        Padded("algorithm", nameWidth) + "  " + Padded("size", 11) + Padded("mazes", 5, true);
    for (int k = 0; k < kSurveyFigures; ++k)
        text += "  " + Padded(kNames[k], kColumn);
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
    for (const char* key : kKeys)
        text += std::string(",") + key + "_mean," + key + "_sd";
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
        const int itemWidth = 17 + static_cast<int>(std::string(kNames[k]).size()) * 7 + 18;
        if (legendX > kLeft && legendX + itemWidth > width - kRight) {
            legendX = kLeft;
            legendY += kLegendRow;
        }
        legend += "<rect x=\"" + std::to_string(legendX) + "\" y=\"" +
                  std::to_string(legendY - 10) + "\" width=\"12\" height=\"12\" fill=\"" +
                  kBarColours[k] + "\"/>\n<text x=\"" + std::to_string(legendX + 17) + "\" y=\"" +
                  std::to_string(legendY) + "\">" + kNames[k] + "</text>\n";
        legendX += itemWidth;
    }
    const int kTop = legendY + 30;
    const int height = kTop + kPlot + bottom;
    const int base = kTop + kPlot;  // the y of 0 on the axis
    const auto y = [&](double share) { return base - share * kPlot; };
    std::string svg =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n<svg width=\"" +
        std::to_string(width) + "\" height=\"" + std::to_string(height) + "\" viewBox=\"0 0 " +
        std::to_string(width) + " " + std::to_string(height) +
        "\" xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" "
        "font-family=\"DejaVu Sans, Liberation Sans, sans-serif\" font-size=\"12\">\n"
        "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
    std::string subtitle;
    if (!rows.empty())
        subtitle = std::to_string(rows.front().width) + " × " +
                   std::to_string(rows.front().height) + " cells, " +
                   std::to_string(rows.front().mazes) +
                   " mazes of each algorithm; bars: mean, whiskers: ± standard deviation";
    svg += "<title>mazekit survey: " + XmlEscaped(subtitle) + "</title>\n";
    svg += "<text x=\"" + std::to_string(kLeft) +
           "\" y=\"24\" font-size=\"16\" font-weight=\"bold\">mazekit survey</text>\n";
    svg +=
        "<text x=\"" + std::to_string(kLeft) + "\" y=\"42\">" + XmlEscaped(subtitle) + "</text>\n";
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
                   "\" fill=\"" + kBarColours[k] + "\"><title>" + XmlEscaped(row.algorithm) + ", " +
                   kNames[k] + ": " + Fixed(s.mean, 4) + " ± " + Fixed(s.sd, 4) +
                   "</title></rect>\n";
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
               XmlEscaped(row.algorithm) + "</text>\n";
    }
    return svg + "</svg>\n";
}

}  // namespace mazekit
