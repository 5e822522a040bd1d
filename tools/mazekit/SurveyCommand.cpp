#include <QSaveFile>

#include "CommandLine.h"
#include "Commands.h"
#include "Progress.h"
#include "Survey.h"

namespace mazekit {

namespace {

constexpr int kMaxSeeds = 10000;
// Without --size and --seeds: enough mazes of a middling size for steady means.
constexpr int kDefaultSide = 50;
constexpr int kDefaultSeeds = 20;

// The algorithms named, or every one in the table, each at the size it is
// surveyed at; the ones whose range leaves the size out are noted and dropped.
std::vector<SurveyPlan> Plan(const CommandLine& line, int width, int height, std::ostream& err) {
    std::vector<const registry::Generator*> chosen;
    for (int i = 0; i < line.ArgumentCount(); ++i) {
        const registry::Generator* algorithm = registry::FindGenerator(Text(line.Argument(i)));
        if (!algorithm)
            Fail("unknown algorithm \"" + Text(line.Argument(i)) + "\"; use " + AlgorithmNames());
        chosen.push_back(algorithm);
    }
    if (chosen.empty())
        for (const registry::Generator& algorithm : registry::Generators())
            chosen.push_back(&algorithm);

    std::vector<SurveyPlan> plan;
    std::vector<std::string> notes;
    for (const registry::Generator* algorithm : chosen) {
        SurveyPlan planned{algorithm, width, height};
        // The depth-first window expects even sizes: survey what it is meant to build.
        if (algorithm->warnsOnOddSize) {
            planned.width -= width % 2;
            planned.height -= height % 2;
        }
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
            notes.push_back(std::string(algorithm->name) + " is surveyed at " + size +
                            ", the even size it expects");
        plan.push_back(planned);
    }
    if (plan.empty()) {
        std::string why;
        for (const std::string& note : notes)
            why += (why.empty() ? "" : "; ") + note;
        Fail("nothing to survey: " + why);
    }
    for (const std::string& note : notes)
        err << "mazekit: " << note << '\n';
    return plan;
}

void WriteChart(const QString& fileName, const std::string& svg) {
    QSaveFile file(fileName);
    const auto length = static_cast<qint64>(svg.size());
    if (!file.open(QIODevice::WriteOnly) || file.write(svg.data(), length) != length ||
        !file.commit())
        Fail("Cannot write \"" + Text(fileName) + "\": " + Text(file.errorString()) + ".");
}

int Survey(const CommandLine& line, std::ostream& out, std::ostream& err) {
    const QStringList size = line.Value("size").split(u' ');
    if (size.size() != 2) Fail("--size takes W H, not \"" + Text(line.Value("size")) + "\"");
    const int width = ParseInt(size[0], "W"), height = ParseInt(size[1], "H");
    const std::optional<long long> seeds = ParseNumber(line.Value("seeds"), 1, kMaxSeeds);
    if (!seeds)
        Fail("--seeds takes a number 1.." + std::to_string(kMaxSeeds) + ", not \"" +
             Text(line.Value("seeds")) + "\"");
    const QString chart = line.IsSet("svg") ? line.Value("svg") : QString();
    if (line.IsSet("svg") && !chart.endsWith(u".svg", Qt::CaseInsensitive))
        Fail("the chart's name must end in .svg, not \"" + Text(chart) + "\"");

    const int jobs = line.Jobs();
    const std::vector<SurveyPlan> plan = Plan(line, width, height, err);
    Progress progress(err);
    const std::vector<SurveyRow> rows =
        RunSurvey(plan, static_cast<int>(*seeds), jobs, [&](std::size_t done, std::size_t total) {
            progress.Show("maze " + std::to_string(done) + " of " + std::to_string(total));
        });
    progress.Clear();
    out << (line.IsSet("csv") ? SurveyCsv(rows) : SurveyTable(rows));
    if (!chart.isEmpty()) WriteChart(chart, SurveyChartSvg(rows));
    return kSuccess;
}

}  // namespace

Command SurveyCommand() {
    Command command{
        "survey",
        "Compare the algorithms' mazes: dead ends, junctions, corridors, path lengths.",
        "Builds N mazes of W x H cells with each algorithm named (every one when none is),\n"
        "seeds 1..N, each as `mazekit generate ALGO W H --seed S` builds it, and prints one\n"
        "row per algorithm with the mean and the standard deviation of: the share of dead\n"
        "ends, of junctions (3 or 4 open sides) and of straight corridor cells, and the\n"
        "longest path and the corner-to-corner path, in cells per cell of the maze. An\n"
        "algorithm whose sizes leave W x H out is left out with a note; depth is surveyed\n"
        "at the even size below an odd one.",
        {{"ALGO", QString::fromStdString(AlgorithmNames()) + "; none: all of them."}},
        {QCommandLineOption("size",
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
         QCommandLineOption("svg",
                            "Also draw the figures as a grouped bar chart, one group per "
                            "algorithm, into CHART.svg (replaced only when all of it is written).",
                            "CHART.svg")},
        std::nullopt,
        Survey};
    command.repeatLast = Command::Repeat::NoneOrMore;
    return command;
}

}  // namespace mazekit
