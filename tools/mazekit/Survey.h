// mazekit survey's figures: many mazes of each algorithm measured, and their table, CSV and chart.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Batch.h"
#include "Mask.h"

namespace mazekit {

// How many figures a survey compares, each a share of the maze's cells (Survey.cpp's table).
inline constexpr int kSurveyFigures = 5;

struct SurveyRow {
    std::string algorithm;
    int width = 0;
    int height = 0;
    int mazes = 0;
    Spread figures[kSurveyFigures];  // in the order of the table of figures
};

// Builds `seeds` mazes of each planned algorithm, seeds 1..seeds, each as
// `mazekit generate ALGO W H --seed S` builds it, and measures them: the shares
// of dead ends, of junctions (three or four open sides) and of straight corridor
// cells, and the longest path and the path from the top-left to the
// bottom-right cell as cells on it per cell of the maze. The mazes are built on
// up to `jobs` threads; the rows come in the plan's order, byte for byte the
// same whatever `jobs` is. `finished(done, total)` tells how many mazes are done. On a `mask`
// (empty: none) the shares are of its cells and the corner path runs from its first cell to its
// last in row order.
std::vector<SurveyRow> RunSurvey(
    const std::vector<PlannedAlgorithm>& plan, int seeds, int jobs,
    const std::function<void(std::size_t done, std::size_t total)>& finished = {},
    const core::Mask& mask = {});

// A table for people: one row per algorithm, each figure as mean ± sd.
std::string SurveyTable(const std::vector<SurveyRow>& rows);
// The same as comma-separated values with a header line.
std::string SurveyCsv(const std::vector<SurveyRow>& rows);
// A grouped bar chart as an SVG document: one group per algorithm, one bar per
// figure with its standard deviation as a whisker, a 0..1 axis, a legend and a title.
std::string SurveyChartSvg(const std::vector<SurveyRow>& rows);

}  // namespace mazekit
