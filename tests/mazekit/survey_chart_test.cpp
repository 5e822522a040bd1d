// The survey's chart read as a viewer draws it: the algorithms' names clear of
// the bars and the axis, and the chart in docs/ naming every algorithm mazekit offers.
#include <gtest/gtest.h>

#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QRegularExpression>
#include <QTransform>
#include <QXmlStreamReader>
#include <string>
#include <vector>

#include "Generators.h"
#include "Survey.h"

namespace {

// What a chart draws that its names must keep clear of, and the names.
struct Chart {
    QRectF picture;
    std::vector<QRectF> bars;   // every rectangle but the background
    std::vector<QRectF> lines;  // the axis and grid lines, one unit thick
    struct Name {
        QString text;
        QPolygonF box;  // the box of its glyphs, as drawn from the start of its text
        QString anchor;
    };
    std::vector<Name> names;
};

double Number(const QXmlStreamAttributes& attributes, const char* name) {
    return attributes.value(QString::fromLatin1(name)).toDouble();
}

Chart ReadChart(const QString& svg) {
    Chart chart;
    QXmlStreamReader xml(svg);
    QFont font(QStringLiteral("DejaVu Sans"));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == u"svg") {
            chart.picture = QRectF(0, 0, Number(a, "width"), Number(a, "height"));
            font.setPixelSize(static_cast<int>(Number(a, "font-size")));
        } else if (xml.name() == u"rect" && a.value("width") != u"100%") {
            chart.bars.emplace_back(Number(a, "x"), Number(a, "y"), Number(a, "width"),
                                    Number(a, "height"));
        } else if (xml.name() == u"line") {
            chart.lines.push_back(QRectF(QPointF(Number(a, "x1"), Number(a, "y1")),
                                         QPointF(Number(a, "x2"), Number(a, "y2")))
                                      .normalized()
                                      .adjusted(-0.5, -0.5, 0.5, 0.5));
        } else if (xml.name() == u"text" && a.value("class") == u"algorithm") {
            static const QRegularExpression placed(
                R"(^translate\(([-\d.]+) ([-\d.]+)\) rotate\(([-\d.]+)\)$)");
            const QRegularExpressionMatch at = placed.match(a.value("transform").toString());
            const QString anchor = a.value("text-anchor").toString();
            const QString text = xml.readElementText();
            EXPECT_TRUE(at.hasMatch()) << text.toStdString();
            const QFontMetricsF metrics(font);
            const QRectF glyphs(0, -metrics.ascent(), metrics.horizontalAdvance(text),
                                metrics.ascent() + metrics.descent());
            const QTransform place =
                QTransform()
                    .translate(at.captured(1).toDouble(), at.captured(2).toDouble())
                    .rotate(at.captured(3).toDouble());
            chart.names.push_back({text, place.map(QPolygonF(glyphs)), anchor});
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return chart;
}

bool Meets(const QPolygonF& box, const QRectF& rect) {
    QPainterPath path;
    path.addPolygon(box);
    return path.intersects(rect);
}

// Every name wholly inside the picture and meeting no bar and no line. A name
// is measured from the start of its text: some viewers ignore text-anchor and
// draw every text so, hence the chart's names must not lean on it.
void ExpectNamesClear(const Chart& chart, const std::string& what) {
    ASSERT_FALSE(chart.names.empty()) << what;
    for (const Chart::Name& name : chart.names) {
        const std::string label = what + ": " + name.text.toStdString();
        EXPECT_TRUE(name.anchor.isEmpty() || name.anchor == u"start") << label;
        EXPECT_TRUE(chart.picture.contains(name.box.boundingRect())) << label;
        for (const QRectF& bar : chart.bars)
            EXPECT_FALSE(Meets(name.box, bar)) << label << " meets a bar at " << bar.x();
        for (const QRectF& line : chart.lines)
            EXPECT_FALSE(Meets(name.box, line)) << label << " meets a line at y " << line.y();
    }
}

std::vector<std::string> Names(const Chart& chart) {
    std::vector<std::string> names;
    for (const Chart::Name& name : chart.names)
        names.push_back(name.text.toStdString());
    return names;
}

std::vector<std::string> OfferedAlgorithms() {
    std::vector<std::string> names;
    for (const registry::Generator& algorithm : registry::Generators())
        names.emplace_back(algorithm.name);
    return names;
}

}  // namespace

// Bars from nothing to full height, for few algorithms and for all of them.
TEST(SurveyChart, NamesStayClearOfTheBarsAndTheAxisAndInsideThePicture) {
    for (const std::size_t count : {std::size_t{1}, std::size_t{4}, OfferedAlgorithms().size()}) {
        std::vector<mazekit::SurveyRow> rows;
        for (std::size_t i = 0; i < count; ++i) {
            mazekit::SurveyRow row{OfferedAlgorithms()[i], 50, 50, 20, {}};
            for (int k = 0; k < mazekit::kSurveyFigures; ++k)
                row.figures[k] = {static_cast<double>((i + k) % 3) / 2, 0.1};
            rows.push_back(row);
        }
        const Chart chart = ReadChart(QString::fromStdString(mazekit::SurveyChartSvg(rows)));
        ExpectNamesClear(chart, std::to_string(count) + " algorithms");
        EXPECT_EQ(chart.names.size(), count);
    }
}

// The chart the README shows is made by scripts/screenshots.sh; this notices
// when an algorithm was added or renamed since.
TEST(SurveyChart, TheChartInDocsNamesEveryAlgorithmMazekitOffers) {
    QFile file(QStringLiteral(MAZE_SURVEY_CHART));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << MAZE_SURVEY_CHART;
    const Chart chart = ReadChart(QString::fromUtf8(file.readAll()));
    EXPECT_EQ(Names(chart), OfferedAlgorithms()) << "run scripts/screenshots.sh";
    ExpectNamesClear(chart, "docs/survey.svg");
}
