/*
 * Maps registry names to the lab's words: a legend of what each algorithm's steps mark, a short
 * description, and labels for option controls and their values. Each function is a chain of string
 * comparisons. A name it does not know falls through to nullopt, an empty string, or the name
 * itself. Callers can therefore tell an unknown algorithm from a known one that marks nothing. All
 * texts go through LabWindow's translation context.
 */
#include "LabNotes.h"

#include "LabWindow.h"

namespace mazelab {

// Fields left out of each designated initializer keep their defaults: the Marks state, empty texts
// and false flags. So "depth" names only its active cells. "kruskal" and "eller-classic" switch
// the state to Sets and are coloured by joined sets rather than marks.
std::optional<WorkingLegend> GeneratorLegend(const std::string& name) {
    if (name == "kruskal" || name == "eller-classic")
        return WorkingLegend{.state = WorkingState::Sets};
    if (name == "prim")
        return WorkingLegend{.active = LabWindow::tr("в лабиринте"),
                             .frontier = LabWindow::tr("граница")};
    if (name == "depth") return WorkingLegend{.active = LabWindow::tr("стек")};
    if (name == "growing-tree") return WorkingLegend{.active = LabWindow::tr("активный список")};
    if (name == "wilson")
        return WorkingLegend{.active = LabWindow::tr("текущий путь"),
                             .frontier = LabWindow::tr("первая клетка лабиринта")};
    if (name == "hunt-and-kill") return WorkingLegend{.active = LabWindow::tr("текущий путь")};
    if (name == "sidewinder") return WorkingLegend{.active = LabWindow::tr("отрезок ряда")};
    // Recursive division has no marked cells to name; the flag asks for the chamber being split to
    // be shown.
    if (name == "recursive-division") return WorkingLegend{.chamber = true};
    // Eller labels each row run and names a frontier for the cells reached by the fill during the
    // repair pass.
    if (name == "eller")
        return WorkingLegend{.frontier = LabWindow::tr("залито при починке"), .runLabels = true};
    // They mark nothing but the current cell.
    if (name == "binary-tree" || name == "aldous-broder") return WorkingLegend{};
    // Any name not listed above, including an empty one.
    return std::nullopt;
}

// One translated paragraph per generator, matched by exact name. An unlisted name gets an empty
// QString, which the header defines as having no words for it.
QString GeneratorAbout(const std::string& name) {
    if (name == "prim")
        return LabWindow::tr(
            "Алгоритм Прима: лабиринт растёт от одной клетки, каждый шаг присоединяет случайную "
            "клетку границы. Много коротких тупиков. Время O(N log N).");
    if (name == "kruskal")
        return LabWindow::tr(
            "Алгоритм Краскала: стены убираются в случайном порядке, если клетки по обе стороны "
            "ещё не соединены. Каждое множество своим цветом. Короткие тупики. O(N log N).");
    if (name == "depth")
        return LabWindow::tr(
            "Поиск в глубину: случайная прогулка со стеком, при тупике возврат назад. Длинные "
            "извилистые коридоры, мало тупиков. O(N).");
    if (name == "eller")
        return LabWindow::tr(
            "Модифицированный алгоритм Эллера программы rowmaze: ряд за рядом, у каждого отрезка "
            "ряда своя метка; затем заливка от угла находит отрезанные части и открывает к ним "
            "стены. O(N).");
    if (name == "binary-tree")
        return LabWindow::tr(
            "Двоичное дерево: каждая клетка открывает север или восток. Открыты верхний ряд и "
            "восточный столбец. O(N).");
    if (name == "sidewinder")
        return LabWindow::tr(
            "Sidewinder: отрезки ряда растут на восток и один раз открываются на север. Открыт "
            "верхний ряд. O(N).");
    if (name == "aldous-broder")
        return LabWindow::tr(
            "Алдос—Бродер: случайное блуждание открывает путь в каждую новую клетку. Все "
            "лабиринты равновероятны; медленно: O(N log² N) шагов.");
    if (name == "wilson")
        return LabWindow::tr(
            "Уилсон: случайные блуждания со стиранием петель до встречи с лабиринтом. Все "
            "лабиринты равновероятны. Много тупиков.");
    if (name == "hunt-and-kill")
        return LabWindow::tr(
            "Охота и убийство: прогулка по новым клеткам; в тупике — поиск первой новой клетки "
            "рядом с лабиринтом. Длинные коридоры. O(N).");
    if (name == "growing-tree")
        return LabWindow::tr(
            "Растущее дерево: список активных клеток; рост от новейшей (как поиск в глубину), "
            "от случайной (как Прим) или от смеси. O(N log N).");
    if (name == "recursive-division")
        return LabWindow::tr(
            "Рекурсивное деление: открытая камера делится прямой стеной с одним проходом, снова "
            "и снова. Прямоугольная текстура. O(N log N).");
    if (name == "eller-classic")
        return LabWindow::tr(
            "Классический алгоритм Эллера: ряд за рядом, помня множества одного ряда. Короткие "
            "отрезки с востока на запад. O(N).");
    // Reached for any generator name not matched above.
    return {};
}

// Solvers reuse the same legend type. Depth-first adds the visited text for cells it backed out
// of. Dead-end filling uses only the filled text. The queue-based solvers share their active and
// frontier words.
std::optional<WorkingLegend> SolverLegend(const std::string& name) {
    if (name == "depth-first")
        return WorkingLegend{.active = LabWindow::tr("стек"),
                             .visited = LabWindow::tr("пройдено, тупик")};
    // The three queue-driven searches share one wording: cells taken from the queue are active,
    // cells still waiting are the frontier.
    if (name == "breadth-first" || name == "a-star" || name == "bidirectional")
        return WorkingLegend{.active = LabWindow::tr("взяты из очереди"),
                             .frontier = LabWindow::tr("в очереди")};
    if (name == "dead-end-filling")
        return WorkingLegend{.filled = LabWindow::tr("заполненные тупики")};
    // Walking solvers mark every cell they have passed as active, with no frontier.
    if (name == "wall-follower" || name == "tremaux" || name == "random-mouse")
        return WorkingLegend{.active = LabWindow::tr("пройденные клетки")};
    return std::nullopt;
}

// One translated paragraph per solver, matched by exact name; an empty QString for any other name.
QString SolverAbout(const std::string& name) {
    if (name == "depth-first")
        return LabWindow::tr(
            "Поиск в глубину, как в трёх других программах: идёт вглубь по первому открытому "
            "проходу, из тупика возвращается. Путь не обязательно кратчайший. O(N).");
    if (name == "breadth-first")
        return LabWindow::tr(
            "Поиск в ширину (волна): клетки берутся из очереди по порядку, волна расходится от "
            "начала. Кратчайший путь. O(N).");
    if (name == "wall-follower")
        return LabWindow::tr(
            "Правило руки: одна рука всегда на стене. Без памяти; не находит цель на острове. "
            "Каждый проход не больше двух раз.");
    if (name == "tremaux")
        return LabWindow::tr(
            "Метод Тремо: мелом отмечается каждый проход, ни один не проходится больше двух раз. "
            "Поиск в глубину пешком. O(N).");
    if (name == "dead-end-filling")
        return LabWindow::tr(
            "Заполнение тупиков: без ходока; тупики заполняются, пока не останутся только пути "
            "между началом и целью. O(N).");
    if (name == "random-mouse")
        return LabWindow::tr(
            "Случайная мышь: на развилке поворачивает наугад, назад только из тупика. Сдаётся "
            "после 100 шагов на клетку. Очень медленно.");
    if (name == "a-star")
        return LabWindow::tr(
            "A*: из очереди берётся клетка с наименьшей суммой пройденного и расстояния до цели "
            "по Манхэттену. Кратчайший путь, часто меньше работы. O(N log N).");
    if (name == "bidirectional")
        return LabWindow::tr(
            "Двунаправленный поиск: две волны, от начала и от цели, встречаются посередине. "
            "Кратчайший путь. O(N).");
    return {};
}

// Only "pick" and "hand" have their own labels. Any other option name is shown as the raw name
// converted from std::string.
QString OptionLabel(const std::string& name) {
    if (name == "pick") return LabWindow::tr("Рост от клетки");
    if (name == "hand") return LabWindow::tr("Рука");
    return QString::fromStdString(name);
}

// Known sample values get translated words. "mixed:0.5" keeps its raw form in parentheses beside
// them. Any other value, say "mixed:0.3", appears exactly as given.
QString OptionValueText(const std::string& value) {
    if (value == "newest") return LabWindow::tr("новейшей");
    if (value == "random") return LabWindow::tr("случайной");
    if (value == "mixed:0.5") return LabWindow::tr("то новейшей, то случайной (mixed:0.5)");
    if (value == "left") return LabWindow::tr("левая");
    if (value == "right") return LabWindow::tr("правая");
    return QString::fromStdString(value);
}

}  // namespace mazelab
