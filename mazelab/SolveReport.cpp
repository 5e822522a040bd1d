/*
 * Builds the text told when a solver's run ends: a line for how it ended, then the path's length,
 * the cells visited and the entries into cells. The last two each carry their share of the maze's
 * cells. Numbers are written through NumberLocale, and each line is translated through
 * LabWindow::tr.
 */
#include "SolveReport.h"

#include <QStringList>
#include <algorithm>

#include "KeyValues.h"
#include "LabFigures.h"
#include "LabWindow.h"
#include "RandomMouse.h"

namespace mazelab {

namespace {

// The figures as solve --stats gives them, written as the window's language writes numbers.
QString CountText(long long n) {
    return NumberLocale().toString(n);
}

// Four decimals: 30 of 120 cells gives 0.2500, with the locale's decimal sign.
QString ShareText(long long n, long long cells) {
    return NumberLocale().toString(static_cast<double>(n) / static_cast<double>(cells), 'f', 4);
}

// Only the circling and step-limit lines name the goal cell and the steps taken. Stopped, and any
// outcome not listed, fall through to the stopped line after the switch.
QString OutcomeLine(const solvers::Solution& solution, core::CellPos goal) {
    const QString cell = QString::fromStdString(analysis::CellText(goal));
    switch (solution.outcome) {
        case solvers::Outcome::Reached:
            return LabWindow::tr("Цель достигнута.");
        case solvers::Outcome::NoWay:
            return LabWindow::tr(
                "Пути нет: всё, что достижимо из начала, пройдено, а цели среди этого нет.");
        case solvers::Outcome::Circling:
            return LabWindow::tr(
                       "Обход по стене вернулся к первому шагу (шагов: %1): с этой рукой на "
                       "стене клетку %2 не достичь.")
                .arg(CountText(solution.entered), cell);
        case solvers::Outcome::StepLimit:
            return LabWindow::tr(
                       "Случайная мышь сдалась (шагов: %1, по %2 на клетку), не дойдя до "
                       "клетки %3.")
                .arg(CountText(solution.entered), CountText(solvers::kMouseStepsPerCell), cell);
        case solvers::Outcome::Stopped:
            break;
    }
    return LabWindow::tr("Решение остановлено.");
}

}  // namespace

QString SolveReport(const solvers::Solution& solution, core::CellPos goal, long long cells) {
    // At least one, so the shares never divide by zero.
    cells = std::max(cells, 1LL);
    const auto visited = static_cast<long long>(solution.visited.size());
    const QStringList lines = {
        OutcomeLine(solution, goal),
        solution.path.empty() ? LabWindow::tr("Длина пути: нет")
                              : LabWindow::tr("Длина пути: %1")
                                    .arg(CountText(static_cast<long long>(solution.path.size()))),
        LabWindow::tr("Посещено клеток: %1 (доля %2)")
            .arg(CountText(visited), ShareText(visited, cells)),
        LabWindow::tr("Входов в клетки: %1 (на клетку %2)")
            .arg(CountText(solution.entered), ShareText(solution.entered, cells)),
    };
    return lines.join('\n');
}

}  // namespace mazelab
