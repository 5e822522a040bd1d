<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>LabCommandLine</name>
    <message>
        <source>Лаборатория лабиринтов: строит лабиринт любым алгоритмом и решает его, показывая каждый шаг.</source>
        <translation>The maze lab: builds a maze by any algorithm and solves it, showing every step.</translation>
    </message>
    <message>
        <source>Показать эту справку.</source>
        <translation>Show this help.</translation>
    </message>
    <message>
        <source>Показать версию.</source>
        <translation>Show the version.</translation>
    </message>
    <message>
        <source>ФАЙЛ</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Файл лабиринта, который открыть.</source>
        <translation>A maze file to open.</translation>
    </message>
    <message>
        <source>[ФАЙЛ]</source>
        <translation>[FILE]</translation>
    </message>
    <message>
        <source>открыть можно только один файл, а названо %1</source>
        <translation>only one file can be opened, and %1 were named</translation>
    </message>
</context>
<context>
    <name>MazeNotices</name>
    <message>
        <source>«%1»</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>папка</source>
        <translation>a folder</translation>
    </message>
    <message>
        <source>именованный канал</source>
        <translation>a named pipe</translation>
    </message>
    <message>
        <source>символьное устройство</source>
        <translation>a character device</translation>
    </message>
    <message>
        <source>блочное устройство</source>
        <translation>a block device</translation>
    </message>
    <message>
        <source>сокет</source>
        <translation>a socket</translation>
    </message>
    <message>
        <source>файл особого вида</source>
        <translation>a special file</translation>
    </message>
    <message>
        <source>такого файла нет</source>
        <translation>no such file</translation>
    </message>
    <message>
        <source>нет прав на чтение</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>слишком много символических ссылок подряд</source>
        <translation>too many levels of symbolic links</translation>
    </message>
    <message>
        <source>слишком длинное имя</source>
        <translation>file name too long</translation>
    </message>
    <message>
        <source>часть пути — не папка</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>ошибка ввода-вывода</source>
        <translation>input/output error</translation>
    </message>
    <message>
        <source>не хватает памяти</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>открыто слишком много файлов</source>
        <translation>too many open files</translation>
    </message>
    <message>
        <source>системная ошибка %1: %2</source>
        <translation>system error %1: %2</translation>
    </message>
    <message>
        <source>Лабиринт</source>
        <translation>Maze</translation>
    </message>
    <message>
        <source>Файла %1 нет, не сделан SAVE.</source>
        <translation>There is no file %1: nothing was saved yet (SAVE).</translation>
    </message>
    <message>
        <source>Ширина или высота больше &gt; %1 !</source>
        <translation>The width or height is larger than %1!</translation>
    </message>
    <message>
        <source>Ширина или высота меньше 1 !</source>
        <translation>The width or height is smaller than 1!</translation>
    </message>
    <message>
        <source>Числа ширины и высоты должны быть чётными!</source>
        <translation>The width and height must be even numbers!</translation>
    </message>
    <message>
        <source>Не удалось открыть файл лабиринта %1: такого файла нет.</source>
        <translation>Cannot open the maze file %1: there is no such file.</translation>
    </message>
    <message>
        <source>Не удалось открыть файл лабиринта %1 (%2).</source>
        <translation>Cannot open the maze file %1 (%2).</translation>
    </message>
    <message>
        <source>Не удалось открыть файл лабиринта %1: это не обычный файл (%2).</source>
        <translation>Cannot open the maze file %1: it is not a regular file (%2).</translation>
    </message>
    <message>
        <source>Файл лабиринта %1 слишком велик (больше %2 байт). Ничего не загружено.</source>
        <translation>The maze file %1 is too large (more than %2 bytes). Nothing was loaded.</translation>
    </message>
    <message>
        <source>Файл лабиринта %1 слишком велик (%2 байт при допустимых %3). Ничего не загружено.</source>
        <translation>The maze file %1 is too large (%2 bytes, at most %3 allowed). Nothing was loaded.</translation>
    </message>
    <message>
        <source>Не хватает памяти, чтобы загрузить файл лабиринта %1. Ничего не загружено.</source>
        <translation>Not enough memory to load the maze file %1. Nothing was loaded.</translation>
    </message>
    <message>
        <source>Файл лабиринта %1, строка %2: «%3» — не целое число. Ничего не загружено.</source>
        <translation>Maze file %1, line %2: “%3” is not a whole number. Nothing was loaded.</translation>
    </message>
    <message>
        <source>Файл лабиринта %1, строка %2: «%3» — ни 0 (проход), ни 1 (стена). Ничего не загружено.</source>
        <translation>Maze file %1, line %2: “%3” is neither 0 (open) nor 1 (wall). Nothing was loaded.</translation>
    </message>
    <message>
        <source>Файл лабиринта %1, строка %2: файл обрывается раньше ширины и высоты. Ничего не загружено.</source>
        <translation>Maze file %1, line %2: the file ends before the width and height. Nothing was loaded.</translation>
    </message>
    <message>
        <source>Файл лабиринта %1, строка %2: файл обрывается, клеток в нём: %3 из %4. Ничего не загружено.</source>
        <translation>Maze file %1, line %2: the file ends after %3 of %4 cells. Nothing was loaded.</translation>
    </message>
    <message>
        <source>Файл лабиринта %1, строка %2: в строке маски должно быть знаков «.» или «X»: %3. Ничего не загружено.</source>
        <translation>Maze file %1, line %2: expected %3 characters of “.” or “X” in the mask. Nothing was loaded.</translation>
    </message>
    <message>
        <source>Файл лабиринта %1, строка %2: файл обрывается раньше конца маски (строк в ней должно быть: %3). Ничего не загружено.</source>
        <translation>Maze file %1, line %2: the file ends before the mask’s %3 lines. Nothing was loaded.</translation>
    </message>
    <message>
        <source>Файл лабиринта %1, строка %2: в маске нет ни одной клетки. Ничего не загружено.</source>
        <translation>Maze file %1, line %2: the mask has no cell. Nothing was loaded.</translation>
    </message>
    <message>
        <source>Файл лабиринта %1, строка %2: клетки маски распадаются на части, их %3. Ничего не загружено.</source>
        <translation>Maze file %1, line %2: the mask’s cells fall into %3 pieces. Nothing was loaded.</translation>
    </message>
    <message>
        <source>Файл лабиринта %1, строка %2: у клетки (%3, %4) вне маски открыта стена. Ничего не загружено.</source>
        <translation>Maze file %1, line %2: cell (%3, %4) outside the mask has an open wall. Nothing was loaded.</translation>
    </message>
    <message>
        <source>Файл лабиринта %1, строка %2: маска после клеток повреждена. Ничего не загружено.</source>
        <translation>Maze file %1, line %2: the mask after the cells is damaged. Nothing was loaded.</translation>
    </message>
    <message>
        <source>это не обычный файл (%1)</source>
        <translation>it is not a regular file (%1)</translation>
    </message>
    <message>
        <source>он слишком велик (больше %1 байт)</source>
        <translation>it is too large (more than %1 bytes)</translation>
    </message>
    <message>
        <source>он слишком велик (%1 байт при допустимых %2)</source>
        <translation>it is too large (%1 bytes, at most %2 allowed)</translation>
    </message>
</context>
<context>
    <name>SaveFailures</name>
    <message>
        <source>доступ запрещён</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>операция не позволена</source>
        <translation>operation not permitted</translation>
    </message>
    <message>
        <source>файловая система только для чтения</source>
        <translation>read-only file system</translation>
    </message>
    <message>
        <source>на диске нет места</source>
        <translation>no space left on the disk</translation>
    </message>
    <message>
        <source>превышена дисковая квота</source>
        <translation>disk quota exceeded</translation>
    </message>
    <message>
        <source>файл слишком велик</source>
        <translation>file too large</translation>
    </message>
    <message>
        <source>слишком длинное имя файла</source>
        <translation>file name too long</translation>
    </message>
    <message>
        <source>это папка</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>часть пути — не папка</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>нет такого файла или папки</source>
        <translation>no such file or folder</translation>
    </message>
    <message>
        <source>слишком много символических ссылок</source>
        <translation>too many levels of symbolic links</translation>
    </message>
    <message>
        <source>ошибка ввода-вывода</source>
        <translation>input/output error</translation>
    </message>
    <message>
        <source>не хватает памяти</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>файл уже существует</source>
        <translation>file exists</translation>
    </message>
    <message>
        <source>устройство или ресурс занят</source>
        <translation>device or resource busy</translation>
    </message>
    <message>
        <source>файл занят</source>
        <translation>text file busy</translation>
    </message>
    <message>
        <source>недопустимый аргумент</source>
        <translation>invalid argument</translation>
    </message>
    <message>
        <source>Файл лабиринта %1</source>
        <translation>The maze file %1</translation>
    </message>
    <message>
        <source>Файл рисунка %1</source>
        <translation>The picture file %1</translation>
    </message>
    <message>
        <source>%1 доступен только для чтения, записать в него нельзя.</source>
        <translation>%1 is read-only and cannot be written.</translation>
    </message>
    <message>
        <source>%1 не сохранён: под этим именем не обычный файл.</source>
        <translation>%1 was not saved: that name is not a regular file.</translation>
    </message>
    <message>
        <source>%1 не сохранён: %2.</source>
        <translation>%1 was not saved: %2.</translation>
    </message>
    <message>
        <source>%1 не сохранён: в его папку нельзя записывать (%2).</source>
        <translation>%1 was not saved: its folder cannot be written to (%2).</translation>
    </message>
    <message>
        <source>%1 не сохранён: слишком длинное имя.</source>
        <translation>%1 was not saved: the name is too long.</translation>
    </message>
    <message>
        <source>%1 не сохранён: это символическая ссылка, которую другой пользователь оставил в общей папке.</source>
        <translation>%1 was not saved: it is a symbolic link that another user left in a shared folder.</translation>
    </message>
    <message>
        <source>%1 не сохранён.</source>
        <translation>%1 was not saved.</translation>
    </message>
    <message>
        <source>Файл перезаписывался на месте и мог остаться неполным.</source>
        <translation>The file was being overwritten in place and may be incomplete.</translation>
    </message>
    <message>
        <source>Ничего не изменено.</source>
        <translation>Nothing was changed.</translation>
    </message>
    <message>
        <source>«%1»</source>
        <translation>“%1”</translation>
    </message>
</context>
<context>
    <name>delvemaze</name>
    <message>
        <source>Лабиринт Depth</source>
        <translation>Depth-First Maze</translation>
    </message>
</context>
<context>
    <name>delvemaze::TForm1</name>
    <message>
        <source>Лабиринт</source>
        <translation>Maze</translation>
    </message>
    <message>
        <source>Лабиринт обходом в глубину</source>
        <translation>A maze by a depth-first walk</translation>
    </message>
    <message>
        <source>Depth-First метод построения лабиринтов</source>
        <translation>Building Mazes by the Depth-First Method</translation>
    </message>
</context>
<context>
    <name>mazelab::LabWindow</name>
    <message>
        <source>в лабиринте</source>
        <translation>in the maze</translation>
    </message>
    <message>
        <source>граница</source>
        <translation>frontier</translation>
    </message>
    <message>
        <source>стек</source>
        <translation>stack</translation>
    </message>
    <message>
        <source>активный список</source>
        <translation>active list</translation>
    </message>
    <message>
        <source>текущий путь</source>
        <translation>current walk</translation>
    </message>
    <message>
        <source>отрезок ряда</source>
        <translation>run of the row</translation>
    </message>
    <message>
        <source>Алгоритм Прима: лабиринт растёт от одной клетки, каждый шаг присоединяет случайную клетку границы. Много коротких тупиков. Время O(N log N).</source>
        <translation>Prim's method: the maze grows from one cell, each step joining a random frontier cell. Many short dead ends. O(N log N).</translation>
    </message>
    <message>
        <source>Алгоритм Краскала: стены убираются в случайном порядке, если клетки по обе стороны ещё не соединены. Каждое множество своим цветом. Короткие тупики. O(N log N).</source>
        <translation>Kruskal's method: walls are removed in random order when the cells on either side are not joined yet. Each set in its own colour. Short dead ends. O(N log N).</translation>
    </message>
    <message>
        <source>Поиск в глубину: случайная прогулка со стеком, при тупике возврат назад. Длинные извилистые коридоры, мало тупиков. O(N).</source>
        <translation>Depth-first search: a random walk with a stack, backing up at a dead end. Long winding corridors, few dead ends. O(N).</translation>
    </message>
    <message>
        <source>Модифицированный алгоритм Эллера программы rowmaze: ряд за рядом, у каждого отрезка ряда своя метка; затем заливка от угла находит отрезанные части и открывает к ним стены. O(N).</source>
        <translation>rowmaze's modified Eller method: row by row, each run of a row with its own label; then a flood from the corner finds the parts left cut off and opens walls to them. O(N).</translation>
    </message>
    <message>
        <source>Двоичное дерево: каждая клетка открывает север или восток. Открыты верхний ряд и восточный столбец. O(N).</source>
        <translation>Binary tree: each cell opens north or east. The top row and the east column are open. O(N).</translation>
    </message>
    <message>
        <source>Sidewinder: отрезки ряда растут на восток и один раз открываются на север. Открыт верхний ряд. O(N).</source>
        <translation>Sidewinder: runs grow east along each row and open north once. The top row is open. O(N).</translation>
    </message>
    <message>
        <source>Алдос—Бродер: случайное блуждание открывает путь в каждую новую клетку. Все лабиринты равновероятны; медленно: O(N log² N) шагов.</source>
        <translation>Aldous–Broder: a random walk opens the way into every new cell. Every maze equally likely; slow: O(N log² N) steps.</translation>
    </message>
    <message>
        <source>Уилсон: случайные блуждания со стиранием петель до встречи с лабиринтом. Все лабиринты равновероятны. Много тупиков.</source>
        <translation>Wilson: loop-erased random walks until they meet the maze. Every maze equally likely. Many dead ends.</translation>
    </message>
    <message>
        <source>Охота и убийство: прогулка по новым клеткам; в тупике — поиск первой новой клетки рядом с лабиринтом. Длинные коридоры. O(N).</source>
        <translation>Hunt-and-kill: a walk through new cells; when stuck, a hunt for the first new cell next to the maze. Long corridors. O(N).</translation>
    </message>
    <message>
        <source>Растущее дерево: список активных клеток; рост от новейшей (как поиск в глубину), от случайной (как Прим) или от смеси. O(N log N).</source>
        <translation>Growing tree: a list of active cells; growing from the newest (like depth-first), a random one (like Prim) or a mix. O(N log N).</translation>
    </message>
    <message>
        <source>Рекурсивное деление: открытая камера делится прямой стеной с одним проходом, снова и снова. Прямоугольная текстура. O(N log N).</source>
        <translation>Recursive division: an open chamber is cut by a straight wall with one gap, again and again. Boxy texture. O(N log N).</translation>
    </message>
    <message>
        <source>Классический алгоритм Эллера: ряд за рядом, помня множества одного ряда. Короткие отрезки с востока на запад. O(N).</source>
        <translation>Classic Eller: row by row, remembering the sets of one row. Short east-west runs. O(N).</translation>
    </message>
    <message>
        <source>Лаборатория лабиринтов</source>
        <translation>Maze Lab</translation>
    </message>
    <message>
        <source>Открыть…</source>
        <translation>Open…</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Сохранить как…</source>
        <translation>Save As…</translation>
    </message>
    <message>
        <source>Сохранить рисунок…</source>
        <translation>Save picture…</translation>
    </message>
    <message>
        <source>Печать…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Копировать рисунок</source>
        <translation>Copy picture</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Построить</source>
        <translation>Build</translation>
    </message>
    <message>
        <source>Новое зерно</source>
        <translation>New seed</translation>
    </message>
    <message>
        <source>Пуск</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Шаг вперёд</source>
        <translation>Step forward</translation>
    </message>
    <message>
        <source>Шаг назад</source>
        <translation>Step back</translation>
    </message>
    <message>
        <source>В начало</source>
        <translation>To start</translation>
    </message>
    <message>
        <source>В конец</source>
        <translation>To end</translation>
    </message>
    <message>
        <source>Быстрее</source>
        <translation>Faster</translation>
    </message>
    <message>
        <source>Медленнее</source>
        <translation>Slower</translation>
    </message>
    <message>
        <source>Крупнее</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Мельче</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Целиком</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Построение</source>
        <translation>&amp;Build</translation>
    </message>
    <message>
        <source>Просмотр &amp;шагов</source>
        <translation>&amp;Playback</translation>
    </message>
    <message>
        <source>&amp;Вид</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Команды</source>
        <translation>Commands</translation>
    </message>
    <message>
        <source>Построение</source>
        <translation>Building</translation>
    </message>
    <message>
        <source>Алгоритм</source>
        <translation>Algorithm</translation>
    </message>
    <message>
        <source>Доля тупиков, открываемых в петли после построения</source>
        <translation>The share of dead ends opened into loops after the build</translation>
    </message>
    <message>
        <source>Петли</source>
        <translation>Loops</translation>
    </message>
    <message>
        <source>Строить по этой форме</source>
        <translation>Build on this shape</translation>
    </message>
    <message>
        <source>Лабиринт размером с форму, только на её клетках</source>
        <translation>A maze the size of the shape, on its cells only</translation>
    </message>
    <message>
        <source>По форме строят только: %1</source>
        <translation>Only these build on a shape: %1</translation>
    </message>
    <message>
        <source>Этот алгоритм строит от %1 до %2 клеток в стороне</source>
        <translation>This algorithm builds %1 to %2 cells a side</translation>
    </message>
    <message>
        <source>Размер</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Зерно</source>
        <translation>Seed</translation>
    </message>
    <message>
        <source>Шаги</source>
        <translation>Steps</translation>
    </message>
    <message numerus="yes">
        <source>%n шагов в секунду</source>
        <translation>
            <numerusform>%n step a second</numerusform>
            <numerusform>%n steps a second</numerusform>
        </translation>
    </message>
    <message>
        <source>Поверх лабиринта</source>
        <translation>Overlays</translation>
    </message>
    <message>
        <source>Расстояния от клетки (щелчок)</source>
        <translation>Distances from a cell (click)</translation>
    </message>
    <message>
        <source>Самый длинный путь</source>
        <translation>Longest path</translation>
    </message>
    <message>
        <source>Путь: Shift+щелчок — начало, Ctrl+щелчок — цель</source>
        <translation>Path: Shift+click start, Ctrl+click goal</translation>
    </message>
    <message>
        <source>Тупики</source>
        <translation>Dead ends</translation>
    </message>
    <message>
        <source>Показатели</source>
        <translation>Figures</translation>
    </message>
    <message>
        <source>текущая клетка</source>
        <translation>current cell</translation>
    </message>
    <message>
        <source>множества соединённых клеток</source>
        <translation>sets of joined cells</translation>
    </message>
    <message>
        <source>текущая камера</source>
        <translation>current chamber</translation>
    </message>
    <message>
        <source>самый длинный путь</source>
        <translation>longest path</translation>
    </message>
    <message>
        <source>путь от начала к цели</source>
        <translation>path from start to goal</translation>
    </message>
    <message>
        <source>Построение…</source>
        <translation>Building…</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Шаг %1 из %2</source>
        <translation>Step %1 of %2</translation>
    </message>
    <message>
        <source>Готовый лабиринт</source>
        <translation>Finished maze</translation>
    </message>
    <message>
        <source>Нет лабиринта</source>
        <translation>No maze</translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Открыть лабиринт</source>
        <translation>Open maze</translation>
    </message>
    <message>
        <source>Лабиринты (*.txt);;Все файлы (*)</source>
        <translation>Mazes (*.txt);;All files (*)</translation>
    </message>
    <message>
        <source>Сохранить лабиринт</source>
        <translation>Save maze</translation>
    </message>
    <message>
        <source>Лабиринты (*.txt)</source>
        <translation>Mazes (*.txt)</translation>
    </message>
    <message>
        <source>взяты из очереди</source>
        <translation>taken from the queue</translation>
    </message>
    <message>
        <source>в очереди</source>
        <translation>in the queue</translation>
    </message>
    <message>
        <source>пройденные клетки</source>
        <translation>cells walked</translation>
    </message>
    <message>
        <source>Поиск в глубину, как в трёх других программах: идёт вглубь по первому открытому проходу, из тупика возвращается. Путь не обязательно кратчайший. O(N).</source>
        <translation>Depth first, as in the other three programs: goes deep through the first open passage, backs out of dead ends. The path need not be the shortest. O(N).</translation>
    </message>
    <message>
        <source>Поиск в ширину (волна): клетки берутся из очереди по порядку, волна расходится от начала. Кратчайший путь. O(N).</source>
        <translation>Breadth first (the wave): cells are taken from the queue in order, the wave spreads from the start. A shortest path. O(N).</translation>
    </message>
    <message>
        <source>Правило руки: одна рука всегда на стене. Без памяти; не находит цель на острове. Каждый проход не больше двух раз.</source>
        <translation>Wall follower: one hand always on the wall. No memory; never finds a goal on an island. Each passage at most twice.</translation>
    </message>
    <message>
        <source>Метод Тремо: мелом отмечается каждый проход, ни один не проходится больше двух раз. Поиск в глубину пешком. O(N).</source>
        <translation>Trémaux's method: every passage is chalked, none walked more than twice. Depth first on foot. O(N).</translation>
    </message>
    <message>
        <source>Заполнение тупиков: без ходока; тупики заполняются, пока не останутся только пути между началом и целью. O(N).</source>
        <translation>Dead-end filling: no walker; dead ends are filled in until only the ways between start and goal remain. O(N).</translation>
    </message>
    <message>
        <source>Случайная мышь: на развилке поворачивает наугад, назад только из тупика. Сдаётся после 100 шагов на клетку. Очень медленно.</source>
        <translation>Random mouse: turns at random at each fork, back only out of dead ends. Gives up after 100 steps a cell. Very slow.</translation>
    </message>
    <message>
        <source>A*: из очереди берётся клетка с наименьшей суммой пройденного и расстояния до цели по Манхэттену. Кратчайший путь, часто меньше работы. O(N log N).</source>
        <translation>A*: takes from its queue the cell with the least sum of the way so far and the Manhattan distance to the goal. A shortest path, often with less work. O(N log N).</translation>
    </message>
    <message>
        <source>Двунаправленный поиск: две волны, от начала и от цели, встречаются посередине. Кратчайший путь. O(N).</source>
        <translation>Bidirectional search: two waves, from the start and from the goal, meet halfway. A shortest path. O(N).</translation>
    </message>
    <message>
        <source>Решить</source>
        <translation>Solve</translation>
    </message>
    <message>
        <source>Убрать решение</source>
        <translation>Remove the solution</translation>
    </message>
    <message>
        <source>&amp;Решение</source>
        <translation>&amp;Solve</translation>
    </message>
    <message>
        <source>Решение</source>
        <translation>Solving</translation>
    </message>
    <message>
        <source>Метод</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>пройдено, тупик</source>
        <translation>searched, a dead end</translation>
    </message>
    <message>
        <source>заполненные тупики</source>
        <translation>filled dead ends</translation>
    </message>
    <message>
        <source>найденный путь</source>
        <translation>path found</translation>
    </message>
    <message>
        <source>залито при починке</source>
        <translation>flooded by the repair</translation>
    </message>
    <message>
        <source>метки отрезков текущего ряда</source>
        <translation>run labels of the current row</translation>
    </message>
    <message>
        <source>Соединено клеток: %1, тупиков: %2</source>
        <translation>Cells joined: %1, dead ends: %2</translation>
    </message>
    <message>
        <source>Открыть форму…</source>
        <translation>Open shape…</translation>
    </message>
    <message>
        <source>Форма из текста…</source>
        <translation>Shape from text…</translation>
    </message>
    <message>
        <source>Обратить форму</source>
        <translation>Invert shape</translation>
    </message>
    <message>
        <source>Убрать форму</source>
        <translation>Remove shape</translation>
    </message>
    <message>
        <source>Ф&amp;орма</source>
        <translation>S&amp;hape</translation>
    </message>
    <message>
        <source>Форма %1, обращённая: %2 × %3, клеток внутри: %4</source>
        <translation>Shape %1, inverted: %2 × %3, %4 cells inside</translation>
    </message>
    <message>
        <source>Форма %1: %2 × %3, клеток внутри: %4</source>
        <translation>Shape %1: %2 × %3, %4 cells inside</translation>
    </message>
    <message>
        <source>Открыть форму</source>
        <translation>Open Shape</translation>
    </message>
    <message>
        <source>Рисунки и текстовые формы (%1);;Все файлы (*)</source>
        <translation>Pictures and ASCII shapes (%1);;All files (*)</translation>
    </message>
    <message>
        <source>Форма из текста</source>
        <translation>Shape from Text</translation>
    </message>
    <message>
        <source>Текст (латинские и русские буквы, цифры, пробел, . , + / ( ) и ♥):</source>
        <translation>Text (Latin and Cyrillic letters, digits, space, . , + / ( ) and ♥):</translation>
    </message>
    <message>
        <source>«%1»</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>«%1» (%2)</source>
        <translation>“%1” (%2)</translation>
    </message>
    <message>
        <source>Не удалось прочитать форму %1: %2.</source>
        <translation>Cannot read the shape %1: %2.</translation>
    </message>
    <message>
        <source>Форма %1, строка %2: клеток %3, больше ширины лабиринта (%4).</source>
        <translation>The shape %1, line %2: %3 cells, more than the %4 of the maze's width.</translation>
    </message>
    <message>
        <source>Форма %1, строка %2: строк больше высоты лабиринта (%3).</source>
        <translation>The shape %1, line %2: more lines than the %3 of the maze's height.</translation>
    </message>
    <message>
        <source>В форме %1 строк: %2, а высота лабиринта — %3.</source>
        <translation>The shape %1 has %2 lines; the maze is %3 cells high.</translation>
    </message>
    <message>
        <source>Самая длинная строка формы %1 — %2 клеток, а ширина лабиринта — %3.</source>
        <translation>The shape %1 is %2 cells wide at its widest; the maze is %3.</translation>
    </message>
    <message>
        <source>Форма %1, строка %2, столбец %3: знак %4 — не X, # (снаружи) и не . (внутри).</source>
        <translation>The shape %1, line %2, column %3: %4 is not X, # (outside) or . (inside).</translation>
    </message>
    <message>
        <source>Форма %1 — рисунок %2 × %3 точек; читаются не больше %4 × %4.</source>
        <translation>The shape %1 is a picture of %2 × %3 pixels; at most %4 × %4 are read.</translation>
    </message>
    <message>
        <source>Форма %1 — не рисунок, который удаётся прочитать: %2.</source>
        <translation>The shape %1 is not a picture that can be read: %2.</translation>
    </message>
    <message>
        <source>Для формы из текста нужен хотя бы один знак, кроме пробела.</source>
        <translation>A shape from text needs at least one character other than a space.</translation>
    </message>
    <message>
        <source>%1 строит лабиринты только чётных размеров: при %2 × %3 дальний угол был бы отрезан от начала и пути через лабиринт не было бы. Возьмите %4 × %5 или %6 × %7.</source>
        <translation>%1 builds even sizes only: at %2 × %3 its far corner would be cut off from the start, with no way through. Take %4 × %5 or %6 × %7.</translation>
    </message>
    <message>
        <source>В шрифте нет знака %1 (текст %2); в нём латинские и русские буквы, цифры, пробел, . , + / ( ) и сердце ♥.</source>
        <translation>The font has no %1 (the text %2); it draws Latin and Cyrillic letters, digits, space, . , + / ( ) and a heart ♥.</translation>
    </message>
    <message>
        <source>Текст %1 не помещается в лабиринт %2 × %3: ему нужно не меньше %4 × %5 клеток.</source>
        <translation>The text %1 is too long for a %2 × %3 maze: it needs at least %4 × %5 cells.</translation>
    </message>
    <message>
        <source>Форма %1 размером %2 × %3 клеток, а не %4 × %5.</source>
        <translation>The shape %1 is %2 × %3 cells, not %4 × %5.</translation>
    </message>
    <message>
        <source>В форме %1 нет ни одной клетки внутри.</source>
        <translation>The shape %1 has no cell inside.</translation>
    </message>
    <message>
        <source>Клетки формы %1 распадаются на части, их %2; лабиринту нужна одна часть, соединённая через стороны клеток.</source>
        <translation>The shape %1 falls into %2 pieces; a maze needs its cells in one, joined through their sides.</translation>
    </message>
    <message>
        <source>начало</source>
        <translation>start</translation>
    </message>
    <message>
        <source>цель</source>
        <translation>goal</translation>
    </message>
    <message>
        <source>Цель достигнута.</source>
        <translation>The goal is reached.</translation>
    </message>
    <message>
        <source>Пути нет: всё, что достижимо из начала, пройдено, а цели среди этого нет.</source>
        <translation>No way: everything reachable from the start has been searched, and the goal is not among it.</translation>
    </message>
    <message>
        <source>Обход по стене вернулся к первому шагу (шагов: %1): с этой рукой на стене клетку %2 не достичь.</source>
        <translation>The wall follower came back to its first step (steps: %1): with that hand on the wall, cell %2 cannot be reached.</translation>
    </message>
    <message>
        <source>Случайная мышь сдалась (шагов: %1, по %2 на клетку), не дойдя до клетки %3.</source>
        <translation>The random mouse gave up (steps: %1, %2 a cell) without reaching cell %3.</translation>
    </message>
    <message>
        <source>Решение остановлено.</source>
        <translation>The solve was stopped.</translation>
    </message>
    <message>
        <source>Длина пути: нет</source>
        <translation>Path length: none</translation>
    </message>
    <message>
        <source>Длина пути: %1</source>
        <translation>Path length: %1</translation>
    </message>
    <message>
        <source>Посещено клеток: %1 (доля %2)</source>
        <translation>Cells visited: %1 (share %2)</translation>
    </message>
    <message>
        <source>Входов в клетки: %1 (на клетку %2)</source>
        <translation>Cells entered: %1 (%2 a cell)</translation>
    </message>
    <message>
        <source>Взять размер формы, %1 × %2 клеток?</source>
        <translation>Take the shape&apos;s size, %1 × %2 cells?</translation>
    </message>
    <message>
        <source>%1, %2 × %3, зерно %4</source>
        <translation>%1, %2 × %3, seed %4</translation>
    </message>
    <message>
        <source>Сохранено в %1</source>
        <translation>Saved to %1</translation>
    </message>
    <message>
        <source>%1, %2 × %3</source>
        <translation>%1, %2 × %3</translation>
    </message>
    <message>
        <source>Файл лабиринта %1: размер %2 × %3, а открываются лабиринты от 1 до %4 клеток в стороне. Ничего не загружено.</source>
        <translation>Maze file %1: its size is %2 × %3, and the lab opens mazes of 1 to %4 cells a side. Nothing was loaded.</translation>
    </message>
    <message>
        <source>первая клетка лабиринта</source>
        <translation>the maze&apos;s first cell</translation>
    </message>
    <message>
        <source>Рост от клетки</source>
        <translation>Grow from</translation>
    </message>
    <message>
        <source>Рука</source>
        <translation>Hand</translation>
    </message>
    <message>
        <source>новейшей</source>
        <translation>the newest</translation>
    </message>
    <message>
        <source>случайной</source>
        <translation>a random one</translation>
    </message>
    <message>
        <source>то новейшей, то случайной (mixed:0.5)</source>
        <translation>now the newest, now a random one (mixed:0.5)</translation>
    </message>
    <message>
        <source>левая</source>
        <translation>left</translation>
    </message>
    <message>
        <source>правая</source>
        <translation>right</translation>
    </message>
    <message>
        <source>Или введите mixed:P: от новейшей клетки с вероятностью P, иначе от случайной</source>
        <translation>Or type mixed:P: from the newest cell with chance P, else from a random one</translation>
    </message>
    <message>
        <source>да</source>
        <comment>figures</comment>
        <translation>yes</translation>
    </message>
    <message>
        <source>нет</source>
        <comment>figures</comment>
        <translation>no</translation>
    </message>
    <message>
        <source>(%1; %2)</source>
        <comment>figures</comment>
        <translation>%1,%2</translation>
    </message>
    <message>
        <source>размер</source>
        <comment>figures</comment>
        <translation>size</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <comment>figures</comment>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>клеток</source>
        <comment>figures</comment>
        <translation>cells</translation>
    </message>
    <message>
        <source>открытых внутренних стен</source>
        <comment>figures</comment>
        <translation>open inner walls</translation>
    </message>
    <message>
        <source>всё соединено</source>
        <comment>figures</comment>
        <translation>all joined</translation>
    </message>
    <message>
        <source>частей</source>
        <comment>figures</comment>
        <translation>parts</translation>
    </message>
    <message>
        <source>петель</source>
        <comment>figures</comment>
        <translation>loops</translation>
    </message>
    <message>
        <source>тупиков</source>
        <comment>figures</comment>
        <translation>dead ends</translation>
    </message>
    <message>
        <source>длина пути</source>
        <comment>figures</comment>
        <translation>path length</translation>
    </message>
    <message>
        <source>пути нет</source>
        <comment>figures</comment>
        <translation>none</translation>
    </message>
    <message>
        <source>доля тупиков</source>
        <comment>figures</comment>
        <translation>dead end share</translation>
    </message>
    <message>
        <source>развилок на 3 стороны</source>
        <comment>figures</comment>
        <translation>junctions of 3</translation>
    </message>
    <message>
        <source>развилок на 4 стороны</source>
        <comment>figures</comment>
        <translation>junctions of 4</translation>
    </message>
    <message>
        <source>доля развилок</source>
        <comment>figures</comment>
        <translation>junction share</translation>
    </message>
    <message>
        <source>прямых клеток</source>
        <comment>figures</comment>
        <translation>straight cells</translation>
    </message>
    <message>
        <source>доля прямых</source>
        <comment>figures</comment>
        <translation>straight share</translation>
    </message>
    <message>
        <source>клеток с поворотом</source>
        <comment>figures</comment>
        <translation>turning cells</translation>
    </message>
    <message>
        <source>доля поворотов</source>
        <comment>figures</comment>
        <translation>turning share</translation>
    </message>
    <message>
        <source>самый длинный путь</source>
        <comment>figures</comment>
        <translation>longest path</translation>
    </message>
    <message>
        <source>концы самого длинного пути</source>
        <comment>figures</comment>
        <translation>longest path ends</translation>
    </message>
    <message>
        <source>%1 и %2</source>
        <comment>figures</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>самый длинный путь точен</source>
        <comment>figures</comment>
        <translation>longest path exact</translation>
    </message>
    <message>
        <source>обходов для самого длинного пути</source>
        <comment>figures</comment>
        <translation>longest path sweeps</translation>
    </message>
    <message>
        <source>средняя ветвь от тупика</source>
        <comment>figures</comment>
        <translation>average dead-end branch</translation>
    </message>
</context>
<context>
    <name>mazeloom</name>
    <message>
        <source>Лабиринты</source>
        <translation>Maze Workbench</translation>
    </message>
</context>
<context>
    <name>mazeloom::TForm1</name>
    <message>
        <source>Лабиринт</source>
        <translation>Maze</translation>
    </message>
    <message>
        <source>Мастерская лабиринтов Mazeloom</source>
        <translation>Mazeloom, a maze workshop</translation>
    </message>
    <message>
        <source>Построение лабиринтов</source>
        <translation>Building Mazes</translation>
    </message>
</context>
<context>
    <name>platform::PictureCommands</name>
    <message>
        <source>%1, лабиринт %2 × %3</source>
        <translation>%1, maze %2 × %3</translation>
    </message>
    <message>
        <source>Рисунок не напечатан: принтер не удалось подготовить.</source>
        <translation>The picture was not printed: the printer could not be made ready.</translation>
    </message>
    <message>
        <source>Сохранить рисунок</source>
        <translation>Save Picture</translation>
    </message>
    <message>
        <source>Рисунок PNG (*.png)</source>
        <translation>PNG picture (*.png)</translation>
    </message>
    <message>
        <source>Рисунок SVG (*.svg)</source>
        <translation>SVG picture (*.svg)</translation>
    </message>
    <message>
        <source>Печать…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Сохранить рисунок…</source>
        <translation>Save picture…</translation>
    </message>
    <message>
        <source>Копировать рисунок</source>
        <translation>Copy picture</translation>
    </message>
</context>
<context>
    <name>rowmaze</name>
    <message>
        <source>Эллер</source>
        <translation>Eller Maze</translation>
    </message>
</context>
<context>
    <name>rowmaze::TForm1</name>
    <message>
        <source>Построение</source>
        <translation>Building</translation>
    </message>
    <message>
        <source>лабиринтов</source>
        <translation>mazes</translation>
    </message>
    <message>
        <source>измененный </source>
        <translation>by a modified </translation>
    </message>
    <message>
        <source>метод Эллера</source>
        <translation>Eller&apos;s method</translation>
    </message>
    <message>
        <source>Лабиринт строками</source>
        <translation>A maze row by row</translation>
    </message>
    <message>
        <source>8 … 50 клеток</source>
        <translation>8 … 50 cells</translation>
    </message>
    <message>
        <source>Метод Эллера измененный</source>
        <translation>Modified Eller&apos;s Method</translation>
    </message>
</context>
</TS>
