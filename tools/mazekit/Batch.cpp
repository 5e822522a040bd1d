/*
 * Shared groundwork for the batch commands. ReadBatchSettings checks --size, --seeds, --svg and
 * the mask. PlanAlgorithms turns the named algorithms into a list, each paired with the size it
 * will be built at, adjusting, dropping or refusing them against the settings. SpreadOf, Fixed and
 * Padded shape figures into table cells. ChartStart and WriteChart begin and save the optional SVG
 * chart. Any bad setting ends the command through Fail.
 */
#include "Batch.h"

#include <QSaveFile>
#include <cmath>
#include <cstdio>

namespace mazekit {

namespace {

// The upper bound of --seeds, shown in its help and enforced by ParseNumber.
constexpr int kMaxSeeds = 10000;
// Without --size and --seeds: enough mazes of a middling size for steady means.
constexpr int kDefaultSide = 50;
// These defaults are registered as the options' default values, so Value("size") and
// Value("seeds") always return text; that is why ReadBatchSettings never checks IsSet for them.
constexpr int kDefaultSeeds = 20;

}  // namespace

BatchSettings ReadBatchSettings(const CommandLine& line) {
    BatchSettings settings;
    // Parse joins the pair with a single blank, so exactly two parts are expected. "--size=20" or
    // a value with doubled blanks gives another count and fails.
    const QStringList size = line.Value("size").split(u' ');
    if (size.size() != 2) Fail("--size takes W H, not \"" + Text(line.Value("size")) + "\"");
    // Only the 32-bit form is checked here; each algorithm's range is applied in PlanAlgorithms.
    settings.width = ParseInt(size[0], "W");
    settings.height = ParseInt(size[1], "H");
    const std::optional<long long> seeds = ParseNumber(line.Value("seeds"), 1, kMaxSeeds);
    if (!seeds)
        Fail("--seeds takes a number 1.." + std::to_string(kMaxSeeds) + ", not \"" +
             Text(line.Value("seeds")) + "\"");
    settings.seeds = static_cast<int>(*seeds);
    if (line.IsSet("svg")) {
        settings.chart = line.Value("svg");
        if (!settings.chart.endsWith(u".svg", Qt::CaseInsensitive))
            Fail("the chart's name must end in .svg, not \"" + Text(settings.chart) + "\"");
    }
    // The mask is asked for at the W x H just read, so that reading must come first.
    settings.mask = line.Mask(settings.width, settings.height);
    return settings;
}

QList<QCommandLineOption> BatchOptions(const QString& chart) {
    const QList<QCommandLineOption> batch = {
        QCommandLineOption("size",
                           QStringLiteral("The mazes' width and height in cells (default %1 %2).")
                               .arg(kDefaultSide)
                               .arg(kDefaultSide),
                           "W H", QStringLiteral("%1 %2").arg(kDefaultSide).arg(kDefaultSide)),
        QCommandLineOption("seeds",
                           QStringLiteral("How many mazes of each algorithm, 1..%1 (default %2).")
                               .arg(kMaxSeeds)
                               .arg(kDefaultSeeds),
                           "N", QString::number(kDefaultSeeds)),
        JobsOption(),
        QCommandLineOption("csv",
                           "Comma-separated values with a header line instead of the table."),
        QCommandLineOption(
            "svg",
            "Also draw " + chart + " into CHART.svg (replaced only when all of it is written).",
            "CHART.svg"),
    };
    // The mask options come after the batch options.
    return batch + MaskOptions();
}

std::vector<PlannedAlgorithm> PlanAlgorithms(const QStringList& names,
                                             const BatchSettings& settings,
                                             const std::string& command, std::ostream& err) {
    const int width = settings.width, height = settings.height;
    // A non-empty mask changes the plan: each algorithm is built at W x H with no even-size
    // adjustment, and only algorithms that take a mask may run.
    const bool onMask = !settings.mask.mask.Empty();
    std::vector<const registry::Generator*> chosen;
    for (const QString& name : names) {
        const registry::Generator* algorithm = registry::FindGenerator(Text(name));
        if (!algorithm) Fail("unknown algorithm \"" + Text(name) + "\"; use " + AlgorithmNames());
        if (onMask) RequireMaskTaker(*algorithm);
        chosen.push_back(algorithm);
    }
    // With no names, the whole table is used, filtered to the mask takers when there is a mask.
    if (chosen.empty())
        for (const registry::Generator& algorithm : registry::Generators())
            if (!onMask || algorithm.takesMask) chosen.push_back(&algorithm);

    std::vector<PlannedAlgorithm> plan;
    std::vector<std::string> notes;
    for (const registry::Generator* algorithm : chosen) {
        PlannedAlgorithm planned{algorithm, width, height};
        // Depth at an odd side would leave its far corner apart: take the even size it is meant
        // to build (a mask has its own size, every cell of it carved).
        if (!onMask && registry::LeavesCellsApart(*algorithm, width, height)) {
            // Only an odd side loses one, so 51 x 50 becomes 50 x 50.
            planned.width -= width % 2;
            planned.height -= height % 2;
        }
        // The range test applies to the adjusted size, so an algorithm can stay in at the even
        // size below an odd one.
        const auto inRange = [&](int side) {
            return side >= algorithm->minSide && side <= algorithm->maxSide;
        };
        const std::string size =
            std::to_string(planned.width) + " x " + std::to_string(planned.height);
        if (!inRange(planned.width) || !inRange(planned.height)) {
            notes.push_back(std::string(algorithm->name) + " builds " +
                            std::to_string(algorithm->minSide) + ".." +
                            std::to_string(algorithm->maxSide) +
                            " cells a side and is left out at " + size);
            continue;
        }
        if (planned.width != width || planned.height != height)
            notes.push_back(std::string(algorithm->name) + " takes part at " + size +
                            ", the even size it expects");
        plan.push_back(planned);
    }
    // When every algorithm dropped out, the notes are joined with "; " into the failure instead of
    // being printed on their own.
    if (plan.empty()) {
        std::string why;
        for (const std::string& note : notes)
            why += (why.empty() ? "" : "; ") + note;
        Fail("nothing to " + command + ": " + why);
    }
    for (const std::string& note : notes)
        err << "mazekit: " << note << '\n';
    return plan;
}

Spread SpreadOf(const std::vector<double>& values) {
    // Two passes: the mean first, then squared deviations divided by n - 1. For {2, 4} the mean is
    // 3, the squares sum to 2, and sd = sqrt(2 / 1) ≈ 1.414.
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
    // Rounded printf-style, so Fixed(3.14159, 2) gives "3.14".
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

std::string Padded(std::string text, std::size_t width, bool right) {
    std::size_t columns = 0;
    // A byte of the form 10xxxxxx continues a UTF-8 character, so it is not counted. "1.0±0.2" is
    // 8 bytes but 7 columns, and a width of 9 adds 2 blanks; text already wider than `width` is
    // neither padded nor cut.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++columns;
    const std::string pad(columns < width ? width - columns : 0, ' ');
    return right ? pad + text : text + pad;
}

std::string ChartStart(int width, int height) {
    // The viewBox equals the given size, so chart units map one to one onto it. The svg element is
    // left open here.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n<svg width=\"" +
           std::to_string(width) + "\" height=\"" + std::to_string(height) + "\" viewBox=\"0 0 " +
           std::to_string(width) + " " + std::to_string(height) +
           "\" xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" "
           "font-family=\"DejaVu Sans, Liberation Sans, sans-serif\" font-size=\"12\">\n"
           "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
}

void WriteChart(const QString& fileName, const std::string& svg) {
    // QSaveFile writes to a temporary file and replaces the named file only on commit, so a failed
    // open, short write or commit leaves any earlier chart untouched.
    QSaveFile file(fileName);
    const auto length = static_cast<qint64>(svg.size());
    if (!file.open(QIODevice::WriteOnly) || file.write(svg.data(), length) != length ||
        !file.commit())
        Fail("Cannot write \"" + Text(fileName) + "\": " + Text(file.errorString()) + ".");
}

}  // namespace mazekit
