// What mazekit's batch commands, survey and race, share: their settings and options, the
// algorithms planned at a size, the spread of a figure, table columns and the chart file.
#pragma once

#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <ostream>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "Generators.h"

namespace mazekit {

// --size, --seeds, --svg and the mask options as read, checked; the chart's name is empty
// without --svg, the mask without --mask or --mask-text.
struct BatchSettings {
    int width = 0;
    int height = 0;
    int seeds = 0;
    QString chart;
    ChosenMask mask;  // W x H
};
BatchSettings ReadBatchSettings(const CommandLine& line);

// --size W H, --seeds N, --jobs N, --csv, --svg CHART.svg (the chart described by `chart`) and
// the mask options.
QList<QCommandLineOption> BatchOptions(const QString& chart);

// One algorithm of a batch and the size its mazes are built at.
struct PlannedAlgorithm {
    const registry::Generator* algorithm;
    int width;
    int height;
};

// The algorithms `names` names, or every one in the table when none, each at the size the
// batch builds it at: depth at the even size below an odd one, which is noted on `err`. Those
// whose range leaves the size out are noted and dropped; the command (`command`: "survey")
// fails on an unknown name or when nothing is left. On the settings' mask every one is built at
// its W x H, none named means every one that takes a mask, and a named one that does not is
// refused.
std::vector<PlannedAlgorithm> PlanAlgorithms(const QStringList& names,
                                             const BatchSettings& settings,
                                             const std::string& command, std::ostream& err);

// The mean and the sample standard deviation (n - 1; 0 for one value; both 0 for none).
struct Spread {
    double mean = 0;
    double sd = 0;
};
Spread SpreadOf(const std::vector<double>& values);

// The value with that many decimals.
std::string Fixed(double value, int decimals);
// The text padded with blanks to `width` characters (not bytes: "±" is one), on the right or,
// with `right`, on the left.
std::string Padded(std::string text, std::size_t width, bool right = false);

// The start of a chart's SVG document, `width` x `height` units: its font and a white ground.
std::string ChartStart(int width, int height);

// Writes the chart to the file, replaced only when all of it is written, or the command fails.
void WriteChart(const QString& fileName, const std::string& svg);

}  // namespace mazekit
