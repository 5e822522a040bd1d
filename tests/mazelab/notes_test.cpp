// The lab's words on every generator and solver of the registry, their options, every way a
// shape fails and every way a solve ends, in each language the windows speak: a row added to the
// registry without an about-text or a legend in the lab, or a shape failure without its words,
// fails here.
#include <gtest/gtest.h>

#include <QLocale>
#include <QRegularExpression>

#include "Generators.h"
#include "LabFigures.h"
#include "LabNotes.h"
#include "LabShape.h"
#include "SolveReport.h"
#include "Solvers.h"
#include "Translations.h"

namespace {

class LabNotes : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override { language = platform::InstallTranslations(QLocale(GetParam())); }
    void TearDown() override { platform::RemoveTranslations(); }

    // Said, and in the language installed: English has no Cyrillic left untranslated.
    void ExpectWorded(const QString& text) const {
        EXPECT_FALSE(text.isEmpty());
        EXPECT_EQ(text.contains(QRegularExpression("\\p{Cyrillic}")),
                  language == platform::Language::Russian)
            << text.toStdString();
    }

    // The row's about-text and legend, and every mark the legend names.
    template <class Rows>
    void ExpectNotes(const Rows& rows, QString (*about)(const std::string&),
                     std::optional<mazelab::WorkingLegend> (*legend)(const std::string&)) const {
        for (const auto& row : rows) {
            SCOPED_TRACE(row.name);
            ExpectWorded(about(row.name));
            const std::optional<mazelab::WorkingLegend> marks = legend(row.name);
            ASSERT_TRUE(marks.has_value()) << "no legend";
            for (const QString& mark :
                 {marks->active, marks->frontier, marks->visited, marks->filled})
                if (!mark.isEmpty()) ExpectWorded(mark);
        }
    }

    platform::Language language = platform::Language::Russian;
};

}  // namespace

TEST_P(LabNotes, EveryGeneratorHasAnAboutTextAndALegend) {
    ExpectNotes(registry::Generators(), mazelab::GeneratorAbout, mazelab::GeneratorLegend);
}

TEST_P(LabNotes, EverySolverHasAnAboutTextAndALegend) {
    ExpectNotes(registry::Solvers(), mazelab::SolverAbout, mazelab::SolverLegend);
}

// The controls show each option's name and sample values in the window's words.
TEST_P(LabNotes, EveryOptionAndItsValuesAreWorded) {
    const auto expectOptions = [this](const auto& rows) {
        for (const auto& row : rows)
            for (const auto& option : row.options) {
                SCOPED_TRACE(option.name);
                ExpectWorded(mazelab::OptionLabel(option.name));
                for (const char* sample : option.samples)
                    ExpectWorded(mazelab::OptionValueText(sample));
            }
    };
    expectOptions(registry::Generators());
    expectOptions(registry::Solvers());
}

TEST_P(LabNotes, EveryShapeFailureIsWordedWithEveryFigureInPlace) {
    for (int failure = 1; failure <= static_cast<int>(shapes::MaskFailure::Pieces); ++failure) {
        SCOPED_TRACE(failure);
        shapes::MaskResult result;
        result.failure = static_cast<shapes::MaskFailure>(failure);
        result.fileStatus = core::FileStatus::NotFound;
        const QString text = mazelab::ShapeFailureMessage(result, "«U»", 12, 9);
        ExpectWorded(text);
        EXPECT_FALSE(text.contains(QRegularExpression("%\\d"))) << text.toStdString();
    }
}

TEST_P(LabNotes, EverySolveOutcomeIsWordedWithEveryFigureInPlace) {
    for (int outcome = 0; outcome <= static_cast<int>(solvers::Outcome::Stopped); ++outcome) {
        SCOPED_TRACE(outcome);
        solvers::Solution solution;
        solution.outcome = static_cast<solvers::Outcome>(outcome);
        if (solution.outcome == solvers::Outcome::Reached) solution.path = {{0, 0}, {1, 0}};
        solution.visited = {{0, 0}, {1, 0}, {0, 1}};
        solution.entered = 7;
        const QString text = mazelab::SolveReport(solution, {1, 0}, 4);
        ExpectWorded(text);
        EXPECT_FALSE(text.contains(QRegularExpression("%\\d"))) << text.toStdString();
        // The outcome, the length, the visits and the entries, each on its line.
        EXPECT_EQ(text.count('\n'), 3) << text.toStdString();
        const QString share = mazelab::NumberLocale().toString(0.75, 'f', 4);
        EXPECT_TRUE(text.contains(share)) << text.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, LabNotes, ::testing::Values("ru_RU", "en_US"),
                         [](const auto& info) { return std::string(info.param, 2); });
