/*
 * Runs the lab's main window. A build goes into one LabSession (session_) from the generator,
 * size, seed and braid fields, optionally on a held LabShape's mask, and is then played forward by
 * a single-shot timer at a rate set by the speed slider. A solver's run goes into a second session
 * (solve_) built from the first's finished grid, and playback, legend and picture follow whichever
 * session Played() gives. MazeChanged resets everything tied to a maze: the solve, the overlay
 * ends, the heat map and the figures. PositionChanged then refreshes overlays, labels and
 * controls, and starts the figures job once the build is at its end. Files, pictures, settings and
 * the key routing between panel fields and playback shortcuts hang off these same two sessions.
 */
#include "LabWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QFutureWatcher>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>
#include <atomic>
#include <cmath>
#include <initializer_list>

#include "Dialogs.h"
#include "LabFigures.h"
#include "LabNotes.h"
#include "LongestPath.h"
#include "MazeFile.h"
#include "MazeStats.h"
#include "MazeView.h"
#include "Notices.h"
#include "PictureCommands.h"
#include "PictureMask.h"
#include "PrintableText.h"
#include "ProgramIcon.h"
#include "RecordedCanvas.h"
#include "SaveFailures.h"
#include "ScreenFit.h"
#include "SolveReport.h"
#include "SvgCanvas.h"

namespace mazelab {

namespace {

// The shared maze file, offered first as every window does.
const char* const kDefaultFileName = "mazeloom.txt";

// The first `width` x `height` cells of a grid, as a maze file holds them.
core::Maze Cropped(const core::Maze& grid, int width, int height) {
    // The maze holds one more column and row than its cells, so both loops run to the side
    // inclusive. A 30 x 20 maze copies 31 x 21 entries from the larger grid.
    core::Maze maze(width + 1, height + 1);
    for (int x = 0; x <= width; ++x)
        for (int y = 0; y <= height; ++y)
            maze(x, y) = grid(x, y);
    return maze;
}

QString ColourSwatch(canvas::Colour colour) {
    // Writes the colour's RGB value as six zero-padded hex digits, used as the background of four
    // non-breaking spaces. The result is a small block for the legend's rich text.
    return QString("<span style=\"background-color:#%1\">&nbsp;&nbsp;&nbsp;&nbsp;</span>")
        .arg(canvas::RgbValue(colour), 6, 16, QChar('0'));
}

// Offers the first of a registry row's options, with its sample values, or hides the box.
template <class Options>
void OfferOption(const std::vector<registry::Option<Options>>& options, QLabel* label,
                 QComboBox* box) {
    const bool hasOption = !options.empty();
    // Signals are blocked while the items are replaced, so clearing and refilling fire no
    // currentTextChanged. That signal would otherwise discard the build or the solve shown.
    box->blockSignals(true);
    box->clear();
    if (hasOption) {
        // Shown in the window's words, read as mazekit reads them.
        for (const char* sample : options.front().samples)
            box->addItem(OptionValueText(sample), QString::fromLatin1(sample));
        label->setText(OptionLabel(options.front().name));
    }
    box->blockSignals(false);
    box->setVisible(hasOption);
    label->setVisible(hasOption);
}

// The option's value chosen: the item's own value, or what was typed into an editable box.
std::string OptionValue(const QComboBox& box) {
    // When the shown text matches the current item's text, the item was chosen and its data (the
    // raw sample value) is returned. Otherwise the typed text is returned as it stands, so an
    // editable box can take values beyond the samples.
    const int index = box.currentIndex();
    if (index >= 0 && box.itemText(index) == box.currentText())
        return box.itemData(index).toString().toStdString();
    return box.currentText().toStdString();
}

// A control whose value the wheel changes.
bool TurnsWithWheel(const QWidget* control) {
    // Used by WatchControls and by the wheel case of eventFilter: these controls change their
    // value on a wheel turn that was meant to scroll the panel.
    return qobject_cast<const QAbstractSpinBox*>(control) ||
           qobject_cast<const QComboBox*>(control) || qobject_cast<const QSlider*>(control);
}

// A wide button that triggers an action, enabled while the action is.
QPushButton* ButtonFor(QAction* action, const char* name) {
    auto* button = new QPushButton(action->text());
    button->setObjectName(name);
    QObject::connect(button, &QPushButton::clicked, action, &QAction::trigger);
    // Only later changes of the action reach the button, so the button follows the action from the
    // first time UpdateControls sets it.
    QObject::connect(action, &QAction::changed, button,
                     [action, button] { button->setEnabled(action->isEnabled()); });
    return button;
}

// A label for an algorithm's about-text.
QLabel* AboutLabel(const char* name) {
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setWordWrap(true);
    return label;
}

}  // namespace

LabWindow::LabWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName("LabWindow");
    setWindowTitle(tr("Лаборатория лабиринтов"));
    setWindowIcon(platform::ProgramIcon("mazelab"));
    // The view is made first: MakePanel puts it in the splitter, and the actions made next call it
    // when triggered.
    view_ = new MazeView(this);
    // The actions come before the panel because the panel's buttons and the seed's tool button are
    // made from them.
    MakeActions();
    MakePanel();
    connect(view_, &MazeView::CellClicked, this, &LabWindow::CellClicked);
    // A single-shot, precise timer: each Tick schedules the next one itself, at the moment the
    // next step is due.
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &LabWindow::Tick);
    // LoadSettings needs the panel's controls; the handlers its setValue calls run return early,
    // since no maze exists yet.
    LoadSettings();
    mazeName_ = new QLabel;
    mazeName_->setObjectName("mazeName");
    statusBar()->addPermanentWidget(mazeName_);
    // Runs after the panel is built, so findChildren reaches every control in it.
    WatchControls();
    // Nothing is shown yet: the commands that need a maze start greyed.
    UpdateControls();
    ShowMazeName();
    resize(1200, 720);
    // Smaller where the screen is, so that no part of the window or its frame is cut.
    platform::PlaceOnScreen(this);
}

LabWindow::~LabWindow() {
    // The timer is stopped so that no Tick reaches a window being torn down.
    timer_.stop();
}

void LabWindow::MakeActions() {
    // An empty key sequence leaves the action with no shortcut. The handler may be a member
    // function or a lambda, since connect takes either.
    const auto action = [this](const QString& text, const char* name, QKeySequence key,
                               auto handler) {
        auto* act = new QAction(text, this);
        act->setObjectName(name);
        if (!key.isEmpty()) act->setShortcut(key);
        connect(act, &QAction::triggered, this, handler);
        return act;
    };
    auto* open = action(tr("Открыть…"), "open", QKeySequence::Open, &LabWindow::Open);
    save_ = action(tr("Сохранить"), "save", QKeySequence::Save, &LabWindow::Save);
    saveAs_ =
        action(tr("Сохранить как…"), "saveAs", QKeySequence("Ctrl+Alt+S"), &LabWindow::SaveAs);
    export_ = action(tr("Сохранить рисунок…"), "exportPicture", QKeySequence("Ctrl+Shift+S"),
                     &LabWindow::ExportPicture);
    print_ = action(tr("Печать…"), "print", QKeySequence::Print, &LabWindow::Print);
    copy_ = action(tr("Копировать рисунок"), "copy", QKeySequence::Copy, &LabWindow::Copy);
    auto* quit = action(tr("Выход"), "quit", QKeySequence::Quit, &QWidget::close);

    build_ = action(tr("Построить"), "build", QKeySequence("Ctrl+B"), &LabWindow::Build);
    newSeed_ = action(tr("Новое зерно"), "newSeed", QKeySequence("Ctrl+N"), [this] {
        // Setting the seed field fires its valueChanged, which discards a build still being
        // played.
        seed_->setValue(static_cast<int>(QRandomGenerator::global()->bounded(1, 1000000)));
    });
    solveAction_ = action(tr("Решить"), "solve", QKeySequence("Ctrl+R"), &LabWindow::Solve);
    dropSolve_ = action(tr("Убрать решение"), "dropSolve", QKeySequence("Ctrl+Shift+R"),
                        &LabWindow::DropSolve);
    auto* openShape = action(tr("Открыть форму…"), "openShape", QKeySequence("Ctrl+Shift+O"),
                             &LabWindow::OpenShape);
    auto* textShape = action(tr("Форма из текста…"), "textShape", QKeySequence("Ctrl+T"),
                             &LabWindow::AskShapeText);
    invertShape_ = action(tr("Обратить форму"), "invertShape", QKeySequence("Ctrl+I"),
                          &LabWindow::InvertShape);
    dropShape_ = action(tr("Убрать форму"), "dropShape", QKeySequence(), &LabWindow::DropShape);
    play_ = action(tr("Пуск"), "play", QKeySequence(Qt::Key_Space),
                   [this] { Playing() ? Pause() : Play(); });
    forward_ =
        action(tr("Шаг вперёд"), "forward", QKeySequence(Qt::Key_Right), [this] { Step(true); });
    back_ = action(tr("Шаг назад"), "back", QKeySequence(Qt::Key_Left), [this] { Step(false); });
    toStart_ =
        action(tr("В начало"), "toStart", QKeySequence(Qt::Key_Home), [this] { Jump(false); });
    toEnd_ = action(tr("В конец"), "toEnd", QKeySequence(Qt::Key_End), [this] { Jump(true); });
    faster_ = action(tr("Быстрее"), "faster", QKeySequence(Qt::Key_Plus),
                     [this] { speed_->setValue(speed_->value() + kSpeedStepTicks); });
    slower_ = action(tr("Медленнее"), "slower", QKeySequence(Qt::Key_Minus),
                     [this] { speed_->setValue(speed_->value() - kSpeedStepTicks); });
    zoomIn_ = action(tr("Крупнее"), "zoomIn", QKeySequence::ZoomIn, [this] { view_->ZoomIn(); });
    zoomOut_ = action(tr("Мельче"), "zoomOut", QKeySequence::ZoomOut, [this] { view_->ZoomOut(); });
    fit_ = action(tr("Целиком"), "fit", QKeySequence("Ctrl+0"), [this] { view_->Fit(); });
    for (QAction* act : {play_, forward_, back_, toStart_, toEnd_, faster_, slower_})
        act->setShortcutContext(Qt::WindowShortcut);

    QMenu* file = menuBar()->addMenu(tr("&Файл"));
    file->addActions({open, save_, saveAs_});
    file->addSeparator();
    file->addActions({export_, print_, copy_});
    file->addSeparator();
    file->addAction(quit);
    QMenu* buildMenu = menuBar()->addMenu(tr("&Построение"));
    buildMenu->addActions({build_, newSeed_});
    QMenu* shapeMenu = menuBar()->addMenu(tr("Ф&орма"));
    shapeMenu->addActions({openShape, textShape});
    shapeMenu->addSeparator();
    shapeMenu->addActions({invertShape_, dropShape_});
    QMenu* solveMenu = menuBar()->addMenu(tr("&Решение"));
    solveMenu->addActions({solveAction_, dropSolve_});
    QMenu* playMenu = menuBar()->addMenu(tr("Просмотр &шагов"));
    playMenu->addActions({play_, forward_, back_, toStart_, toEnd_, faster_, slower_});
    QMenu* viewMenu = menuBar()->addMenu(tr("&Вид"));
    viewMenu->addActions({zoomIn_, zoomOut_, fit_});

    QToolBar* tools = addToolBar(tr("Команды"));
    tools->setObjectName("tools");
    tools->addActions({open, save_});
    tools->addSeparator();
    tools->addActions({build_, newSeed_, solveAction_});
    tools->addSeparator();
    tools->addActions({toStart_, back_, play_, forward_, toEnd_});
    tools->addSeparator();
    tools->addActions({zoomOut_, fit_, zoomIn_});
}

void LabWindow::MakePanel() {
    auto* panel = new QWidget;
    auto* layout = new QVBoxLayout(panel);

    auto* buildBox = new QGroupBox(tr("Построение"));
    auto* form = new QFormLayout(buildBox);
    algorithm_ = new QComboBox;
    algorithm_->setObjectName("algorithm");
    for (const registry::Generator& generator : registry::Generators())
        algorithm_->addItem(QString::fromLatin1(generator.name));
    form->addRow(tr("Алгоритм"), algorithm_);
    option_ = new QComboBox;
    option_->setObjectName("option");
    option_->setEditable(true);
    option_->setToolTip(
        tr("Или введите mixed:P: от новейшей клетки с вероятностью P, иначе от "
           "случайной"));
    optionLabel_ = new QLabel;
    form->addRow(optionLabel_, option_);
    width_ = new QSpinBox;
    width_->setObjectName("width");
    height_ = new QSpinBox;
    height_->setObjectName("height");
    auto* size = new QHBoxLayout;
    size->addWidget(width_);
    size->addWidget(new QLabel("×"));
    size->addWidget(height_);
    form->addRow(tr("Размер"), size);
    seed_ = new QSpinBox;
    seed_->setObjectName("seed");
    // Any non-negative int seed; requests convert it to std::uint32_t.
    seed_->setRange(0, 2147483647);
    seed_->setValue(1);
    auto* seedRow = new QHBoxLayout;
    seedRow->addWidget(seed_, 1);
    auto* newSeed = new QToolButton;
    newSeed->setDefaultAction(newSeed_);
    seedRow->addWidget(newSeed);
    form->addRow(tr("Зерно"), seedRow);
    braid_ = new QDoubleSpinBox;
    braid_->setObjectName("braid");
    braid_->setRange(0, 1);
    braid_->setSingleStep(0.1);
    braid_->setDecimals(2);
    // Its decimal sign is the one the figures are written with.
    braid_->setLocale(NumberLocale());
    braid_->setToolTip(tr("Доля тупиков, открываемых в петли после построения"));
    form->addRow(tr("Петли"), braid_);
    shapeName_ = new QLabel;
    shapeName_->setObjectName("shapeName");
    shapeName_->setWordWrap(true);
    form->addRow(shapeName_);
    shapePreview_ = new QLabel;
    shapePreview_->setObjectName("shapePreview");
    shapePreview_->setFrameShape(QFrame::Box);
    shapePreview_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    form->addRow(shapePreview_);
    shapeBox_ = new QCheckBox(tr("Строить по этой форме"));
    shapeBox_->setObjectName("shape");
    form->addRow(shapeBox_);
    form->addRow(ButtonFor(build_, "buildButton"));
    about_ = AboutLabel("about");
    form->addRow(about_);
    layout->addWidget(buildBox);

    auto* playBox = new QGroupBox(tr("Шаги"));
    auto* play = new QVBoxLayout(playBox);
    position_ = new QLabel;
    position_->setObjectName("position");
    play->addWidget(position_);
    auto* buttons = new QHBoxLayout;
    for (QAction* act : {toStart_, back_, play_, forward_, toEnd_}) {
        auto* button = new QToolButton;
        button->setDefaultAction(act);
        buttons->addWidget(button);
        if (act != play_) continue;
        // Wide enough for both of its words, so that the panel keeps its width as it plays.
        int widest = 0;
        // Measures the button with each text in turn. The action is left holding the play text,
        // which UpdateControls also sets.
        for (const QString& text : {tr("Пауза"), tr("Пуск")}) {
            play_->setText(text);
            widest = std::max(widest, button->sizeHint().width());
        }
        // The button is as wide as the wider of the two texts.
        button->setMinimumWidth(widest);
    }
    play->addLayout(buttons);
    speed_ = new QSlider(Qt::Horizontal);
    speed_->setObjectName("speed");
    speed_->setRange(0, kSpeedTicks);
    // Set before the valueChanged connection below, so the label is filled in by hand after it.
    speed_->setValue(kSpeedTicks / 2);
    speed_->setPageStep(kSpeedStepTicks);
    speedLabel_ = new QLabel;
    speedLabel_->setObjectName("speedLabel");
    connect(speed_, &QSlider::valueChanged, this, [this] {
        speedLabel_->setText(
            tr("%n шагов в секунду", nullptr, static_cast<int>(std::lround(Rate()))));
        // The steps already played stay played; the new rate counts from now.
        if (Playing()) {
            // The count restarts from the position reached, so Tick's due step (start position
            // plus elapsed time times rate) does not jump. Played from 0 for 4 s at 100 steps a
            // second to step 400, a switch to 10 a second without the restart would give a due
            // step of 40, and Seek would move back.
            playedFrom_ = Played().Position();
            clock_.restart();
            ScheduleTick();
        }
        UpdateControls();
    });
    speedLabel_->setText(tr("%n шагов в секунду", nullptr, static_cast<int>(std::lround(Rate()))));
    play->addWidget(speed_);
    play->addWidget(speedLabel_);
    legend_ = new QLabel;
    legend_->setObjectName("legend");
    legend_->setWordWrap(true);
    play->addWidget(legend_);
    layout->addWidget(playBox);

    auto* solveBox = new QGroupBox(tr("Решение"));
    auto* solveForm = new QFormLayout(solveBox);
    solver_ = new QComboBox;
    solver_->setObjectName("solver");
    for (const registry::Solver& solver : registry::Solvers())
        solver_->addItem(QString::fromLatin1(solver.name));
    solveForm->addRow(tr("Метод"), solver_);
    solverOption_ = new QComboBox;
    solverOption_->setObjectName("solverOption");
    solverOptionLabel_ = new QLabel;
    solveForm->addRow(solverOptionLabel_, solverOption_);
    solveForm->addRow(ButtonFor(solveAction_, "solveButton"));
    solveReport_ = AboutLabel("solveReport");
    solveReport_->setVisible(false);
    solveForm->addRow(solveReport_);
    solverAbout_ = AboutLabel("solverAbout");
    solveForm->addRow(solverAbout_);
    layout->addWidget(solveBox);

    auto* overlayBox = new QGroupBox(tr("Поверх лабиринта"));
    auto* overlays = new QVBoxLayout(overlayBox);
    const auto box = [&](const QString& text, const char* name) {
        auto* check = new QCheckBox(text);
        check->setObjectName(name);
        connect(check, &QCheckBox::toggled, this, &LabWindow::RefreshOverlays);
        overlays->addWidget(check);
        return check;
    };
    heatBox_ = box(tr("Расстояния от клетки (щелчок)"), "heat");
    longestBox_ = box(tr("Самый длинный путь"), "longest");
    routeBox_ = box(tr("Путь: Shift+щелчок — начало, Ctrl+щелчок — цель"), "route");
    deadEndBox_ = box(tr("Тупики"), "deadEnds");
    layout->addWidget(overlayBox);

    auto* figuresBox = new QGroupBox(tr("Показатели"));
    auto* figures = new QVBoxLayout(figuresBox);
    figuresView_ = new QPlainTextEdit;
    figuresView_->setObjectName("figures");
    figuresView_->setReadOnly(true);
    figuresView_->setMinimumHeight(120);
    counts_ = new QLabel;
    counts_->setObjectName("counts");
    figures->addWidget(counts_);
    figures->addWidget(figuresView_);
    layout->addWidget(figuresBox, 1);

    auto* scroll = new QScrollArea;
    scroll->setWidget(panel);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll area is the panel's minimum width plus a vertical scroll bar and a small gap.
    // With horizontal scrolling off, the panel is never cut when the bar appears.
    scroll->setMinimumWidth(panel->minimumSizeHint().width() +
                            scroll->verticalScrollBar()->sizeHint().width() + 4);
    auto* split = new QSplitter;
    split->addWidget(scroll);
    split->addWidget(view_);
    // Extra width goes to the view, not the panel.
    split->setStretchFactor(1, 1);
    setCentralWidget(split);

    connect(algorithm_, &QComboBox::currentIndexChanged, this, &LabWindow::GeneratorChosen);
    connect(solver_, &QComboBox::currentIndexChanged, this, &LabWindow::SolverChosen);
    connect(solverOption_, &QComboBox::currentTextChanged, this, &LabWindow::DropSolve);
    // A change to the size, seed, option or braid drops only a build still being played; a
    // finished maze stays on view.
    for (QSpinBox* spin : {width_, height_, seed_})
        connect(spin, &QSpinBox::valueChanged, this, &LabWindow::DiscardUnfinished);
    // Connected after DiscardUnfinished, so on a size change the unfinished build is dropped
    // before the shape is laid on the new size.
    for (QSpinBox* spin : {width_, height_})
        connect(spin, &QSpinBox::valueChanged, this, &LabWindow::ShapeResized);
    connect(option_, &QComboBox::currentTextChanged, this, &LabWindow::DiscardUnfinished);
    connect(braid_, &QDoubleSpinBox::valueChanged, this, &LabWindow::DiscardUnfinished);
    connect(shapeBox_, &QCheckBox::toggled, this, &LabWindow::UpdateShapeBox);
}

const registry::Generator& LabWindow::Generator() const {
    const auto& generators = registry::Generators();
    // An empty selection (index -1) is clamped to the first generator.
    return generators[static_cast<std::size_t>(std::max(0, algorithm_->currentIndex()))];
}

registry::BuildOptions LabWindow::Options() const {
    registry::BuildOptions options;
    const registry::Generator& generator = Generator();
    // Only the first option is read, from the box's value, into options; a generator without
    // options keeps the defaults.
    if (!generator.options.empty()) generator.options.front().read(OptionValue(*option_), options);
    return options;
}

void LabWindow::GeneratorChosen() {
    DiscardUnfinished();
    const registry::Generator& generator = Generator();
    OfferOption(generator.options, optionLabel_, option_);
    for (QSpinBox* spin : {width_, height_}) {
        spin->blockSignals(true);
        // Signals are blocked so the clamping that setRange may do fires no handler. A width of 30
        // under a maximum of 20 silently becomes 20, which is why ShapeResized runs below.
        spin->setRange(generator.minSide, generator.maxSide);
        spin->blockSignals(false);
    }
    about_->setText(GeneratorAbout(generator.name));
    // The new range may have moved the size without a word.
    ShapeResized();
    ShowPlayed();
}

void LabWindow::UpdateShapeBox() {
    shapeBox_->setVisible(shape_.has_value());
    const registry::Generator& generator = Generator();
    const auto fits = [&](int side) {
        return side >= generator.minSide && side <= generator.maxSide;
    };
    // A shape laid on the size fields has a size the generator builds; a maze's mask its own.
    const bool sized = !shape_ || shape_->Resizes() ||
                       (fits(shape_->Laid().mask.Width()) && fits(shape_->Laid().mask.Height()));
    const bool takes = generator.takesMask;
    shapeBox_->setEnabled(takes && sized);
    QStringList names;
    for (const registry::Generator* taker : registry::GeneratorsTakingMask())
        names << QString::fromLatin1(taker->name);
    // The tooltip covers three cases: the generator takes no mask (it lists those that do), the
    // shape fits, or the shape's size is out of the generator's range.
    shapeBox_->setToolTip(!takes ? tr("По форме строят только: %1").arg(names.join(", "))
                          : shapeBox_->isEnabled()
                              ? tr("Лабиринт размером с форму, только на её клетках")
                              : tr("Этот алгоритм строит от %1 до %2 клеток в стороне")
                                    .arg(generator.minSide)
                                    .arg(generator.maxSide));
    // A maze's mask has its own size.
    const LabShape* onShape = BuildShape();
    // The size fields are disabled only while a maze's own mask is really used for the build,
    // since that mask fixes the size.
    width_->setEnabled(!onShape || onShape->Resizes());
    height_->setEnabled(!onShape || onShape->Resizes());
    invertShape_->setEnabled(shape_.has_value());
    dropShape_->setEnabled(shape_.has_value());
}

void LabWindow::ShowShape() {
    UpdateShapeBox();
    shapeName_->setVisible(shape_.has_value());
    // The preview shows only when the shape laid to a mask; otherwise the name label carries the
    // failure instead.
    shapePreview_->setVisible(shape_ && shape_->Laid().Ok());
    if (!shape_) return;
    if (!shape_->Laid().Ok()) {
        shapeName_->setText(shape_->Failure());
        return;
    }
    const core::Mask& mask = shape_->Laid().mask;
    shapeName_->setText((shape_->Inverted() ? tr("Форма %1, обращённая: %2 × %3, клеток внутри: %4")
                                            : tr("Форма %1: %2 × %3, клеток внутри: %4"))
                            .arg(shape_->Name(), QString::number(mask.Width()),
                                 QString::number(mask.Height()),
                                 QString::number(mask.InsideCount())));
    // Drawn small, dark inside as a picture gives it, at least a pixel a side.
    QImage preview(mask.Width(), mask.Height(), QImage::Format_RGB32);
    for (int y = 0; y < mask.Height(); ++y)
        for (int x = 0; x < mask.Width(); ++x)
            preview.setPixel(
                x, y, canvas::RgbValue(mask.Inside(x, y) ? colours::kWall : colours::kBackground));
    constexpr int kPreviewSide = 120;
    // Fitted into a 120-pixel square with the aspect kept, and at least one pixel a side. A 1000 x
    // 1 mask scales to 120 x 0, which expandedTo raises to 120 x 1.
    const QSize side = preview.size()
                           .scaled(kPreviewSide, kPreviewSide, Qt::KeepAspectRatio)
                           .expandedTo(QSize(1, 1));
    shapePreview_->setPixmap(
        QPixmap::fromImage(preview.scaled(side, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
}

const LabShape* LabWindow::BuildShape() const {
    // No shape is built on unless one is held, its box is checked and the box is enabled, that is,
    // the generator takes masks and the size fits.
    return shape_ && shapeBox_->isChecked() && shapeBox_->isEnabled() ? &*shape_ : nullptr;
}

bool LabWindow::TakeShape(LabShape shape) {
    // The shape is laid on the current size fields first. Only when that fails is the shape's own
    // size offered, and only when both fail is the failure shown and nothing taken.
    shape.LayOn(width_->value(), height_->value());
    if (!shape.Laid().Ok() && !OfferOwnSize(shape)) {
        platform::ShowMessage(shape.Failure(), platform::MazeCaption());
        return false;
    }
    // The next build differs, as after a change of the size.
    DiscardUnfinished();
    shape_ = std::move(shape);
    ShowShape();
    return true;
}

bool LabWindow::OfferOwnSize(LabShape& shape) {
    const std::optional<QSize> own = shape.OwnSize();
    // Nothing is offered without an own size, or when it already is the fields' size, since the
    // failure is then not about size.
    if (!own || *own == QSize(width_->value(), height_->value())) return false;
    const auto builds = [](const QSpinBox* side, int value) {
        return value >= side->minimum() && value <= side->maximum();
    };
    // An own size outside the spin boxes' range is not offered, because setValue would clamp it to
    // another size.
    if (!builds(width_, own->width()) || !builds(height_, own->height())) return false;
    // A copy is laid at the own size and checked before asking. The shape passed in stays as it
    // was unless the user agrees, and the question shows its failure at the old size.
    LabShape sized = shape;
    sized.LayOn(own->width(), own->height());
    if (!sized.Laid().Ok()) return false;
    const QString question =
        shape.Failure() + "\n\n" +
        tr("Взять размер формы, %1 × %2 клеток?")
            .arg(QString::number(own->width()), QString::number(own->height()));
    if (!platform::AskQuestion(question, platform::MazeCaption())) return false;
    // Setting the fields fires DiscardUnfinished and ShapeResized (which relays the held shape_)
    // before the copy laid at the new size replaces the caller's shape.
    width_->setValue(own->width());
    height_->setValue(own->height());
    shape = std::move(sized);
    return true;
}

void LabWindow::ShapeResized() {
    // A maze's own mask is never relaid; its size stays its own.
    if (shape_ && shape_->Resizes()) shape_->LayOn(width_->value(), height_->value());
    ShowShape();
}

void LabWindow::OpenShape() {
    // The filter offers text files and every image format the installed Qt image plugins can read.
    QStringList patterns{"*.txt"};
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        patterns << "*." + QString::fromLatin1(format);
    const QString path = QFileDialog::getOpenFileName(
        this, tr("Открыть форму"), QDir::currentPath(),
        tr("Рисунки и текстовые формы (%1);;Все файлы (*)").arg(patterns.join(' ')));
    if (!path.isEmpty()) OpenShapeFile(path);
}

bool LabWindow::OpenShapeFile(const QString& path) {
    const core::WholeFile file =
        core::ReadWholeFile(QFile::encodeName(path).toStdString(), shapes::kMaxMaskFileBytes);
    // The shape is made before the status check so its Name can go into the message even when
    // reading failed.
    LabShape shape = LabShape::FromFile(path, QByteArray::fromStdString(file.text));
    if (file.status != core::FileStatus::Ok) {
        // A file that cannot be read is a failed file operation; what it holds is refused in
        // the program's own box.
        platform::ShowError(ShapeFailureMessage(shapes::FileFailure(file), shape.Name(),
                                                width_->value(), height_->value()));
        return false;
    }
    if (!TakeShape(std::move(shape))) return false;
    // The box is checked only once the shape was taken, so a refused file leaves the previous
    // choice as it was.
    shapeBox_->setChecked(true);
    return true;
}

void LabWindow::AskShapeText() {
    bool ok = false;
    const QString text = QInputDialog::getText(
        this, tr("Форма из текста"),
        tr("Текст (латинские и русские буквы, цифры, пробел, . , + / ( ) и ♥):"), QLineEdit::Normal,
        shape_ ? shape_->Text() : QString(), &ok);
    if (ok) ShapeFromText(text);
}

bool LabWindow::ShapeFromText(const QString& text) {
    if (!TakeShape(LabShape::FromText(text))) return false;
    shapeBox_->setChecked(true);
    return true;
}

void LabWindow::InvertShape() {
    if (!shape_) return;
    // A copy is inverted and taken through TakeShape, which lays it on the size fields. If it is
    // refused, the held shape stays as it was.
    LabShape inverted = *shape_;
    inverted.Invert();
    TakeShape(std::move(inverted));
}

void LabWindow::DropShape() {
    if (!shape_) return;
    DiscardUnfinished();
    shape_.reset();
    ShowShape();
}

const registry::Solver& LabWindow::Solver() const {
    const auto& solvers = registry::Solvers();
    return solvers[static_cast<std::size_t>(std::max(0, solver_->currentIndex()))];
}

void LabWindow::SolverChosen() {
    const registry::Solver& solver = Solver();
    OfferOption(solver.options, solverOptionLabel_, solverOption_);
    solverAbout_->setText(SolverAbout(solver.name));
    // Choosing another solver drops any run shown, just as a change of its option does through the
    // currentTextChanged connection.
    DropSolve();
}

void LabWindow::Solve() {
    Pause();
    // A solve needs a built maze played to its end, since it runs on the finished grid and the
    // overlay ends.
    if (!session_.HasMaze() || !session_.AtEnd()) return;
    SolveRequest request{
        &Solver(), {}, routeStart_, routeGoal_, static_cast<std::uint32_t>(seed_->value())};
    if (!Solver().options.empty())
        Solver().options.front().read(OptionValue(*solverOption_), request.options);
    solve_.Solve(session_.Finished(), session_.Width(), session_.Height(), request,
                 session_.Mask());
    // Solve leaves the session at its end; ToStart rewinds it so the run plays from its first
    // step.
    solve_.ToStart();
    ShowPlayed();
    PositionChanged();
    view_->setFocus(Qt::OtherFocusReason);
    Play();
}

void LabWindow::DropSolve() {
    if (!solve_.HasMaze()) return;
    // The timer is stopped because the session it may be playing is about to be cleared.
    timer_.stop();
    solve_.Clear();
    ShowPlayed();
    PositionChanged();
}

void LabWindow::ShowPlayed() {
    view_->Show(&Played(), &overlays_, PlayedLegend().state);
    UpdateLegend();
}

void LabWindow::ShowSolveReport() {
    // The report shows only when a solver's run has been played to its end.
    const bool ended = solve_.IsSolve() && solve_.AtEnd();
    solveReport_->setVisible(ended);
    if (!ended) return;
    solveReport_->setText(
        SolveReport(solve_.Solution(), solve_.SolveGoal(),
                    core::MazeCellCount(solve_.Mask(), solve_.Width(), solve_.Height())));
}

WorkingLegend LabWindow::PlayedLegend() const {
    // Generators or solvers with no legend of their own get a default WorkingLegend.
    return (solve_.HasMaze() ? SolverLegend(Solver().name) : GeneratorLegend(Generator().name))
        .value_or(WorkingLegend{});
}

void LabWindow::UpdateLegend() {
    const bool solving = solve_.HasMaze();
    const WorkingLegend legend = PlayedLegend();
    QStringList lines{ColourSwatch(colours::kCurrent) + " " + tr("текущая клетка")};
    if (!legend.frontier.isEmpty())
        lines << ColourSwatch(colours::kFrontier) + " " + legend.frontier;
    if (!legend.active.isEmpty()) lines << ColourSwatch(colours::kActive) + " " + legend.active;
    if (legend.state == WorkingState::Sets)
        lines << ColourSwatch(colours::kSets[0]) + ColourSwatch(colours::kSets[1]) + " " +
                     tr("множества соединённых клеток");
    if (legend.chamber) lines << ColourSwatch(colours::kChamber) + " " + tr("текущая камера");
    if (legend.runLabels)
        lines << ColourSwatch(colours::kSets[1]) + ColourSwatch(colours::kSets[2]) + " " +
                     tr("метки отрезков текущего ряда");
    if (!legend.visited.isEmpty()) lines << ColourSwatch(colours::kVisited) + " " + legend.visited;
    if (!legend.filled.isEmpty()) lines << ColourSwatch(colours::kFilled) + " " + legend.filled;
    if (solving) {
        lines << ColourSwatch(colours::kStart) + " " + tr("начало") + " " +
                     ColourSwatch(colours::kGoal) + " " + tr("цель");
        lines << ColourSwatch(colours::kFound) + " " + tr("найденный путь");
    } else {
        lines << ColourSwatch(colours::kLongestPath) + " " + tr("самый длинный путь");
        lines << ColourSwatch(colours::kRoute) + " " + tr("путь от начала к цели");
    }
    legend_->setText(lines.join("<br>"));
}

double LabWindow::Rate() const {
    // The rate grows geometrically with the slider: share runs from 0 to 1, giving kSlowestRate at
    // the left end and kFastestRate at the right. The middle gives the geometric mean of the two,
    // √(slowest × fastest).
    const double share = static_cast<double>(speed_->value()) / kSpeedTicks;
    return kSlowestRate * std::pow(static_cast<double>(kFastestRate) / kSlowestRate, share);
}

void LabWindow::Build() {
    Pause();
    BuildRequest request{&Generator(),
                         Options(),
                         width_->value(),
                         height_->value(),
                         static_cast<std::uint32_t>(seed_->value()),
                         braid_->value()};
    if (const LabShape* shape = BuildShape()) {
        // A shape that lies neither on the size asked nor on its own, when offered, builds
        // nothing; the maze shown stays.
        if (!shape->Laid().Ok() && !OfferOwnSize(*shape_)) {
            platform::ShowMessage(shape->Failure(), platform::MazeCaption());
            return;
        }
        const shapes::MaskResult& laid = shape->Laid();
        // The request points into the held shape's laid mask, which stays unchanged while the
        // build runs.
        request.options.mask = &laid.mask;
        // The size comes from the mask, so a maze's own mask sets the built size whatever the
        // fields say.
        request.width = laid.mask.Width();
        request.height = laid.mask.Height();
    } else if (const int w = request.width, h = request.height;
               registry::LeavesCellsApart(*request.generator, w, h)) {
        // No maze without a way through; the maze shown stays.
        const auto n = [](int value) { return QString::number(value); };
        // Each side is offered rounded down and up to even. At 31 x 20 the choices are 30 x 20 or
        // 32 x 20, since an even side has w % 2 = 0.
        platform::ShowMessage(
            tr("%1 строит лабиринты только чётных размеров: при %2 × %3 дальний угол был бы "
               "отрезан от начала и пути через лабиринт не было бы. Возьмите %4 × %5 или %6 × %7.")
                .arg(QString::fromLatin1(request.generator->name), n(w), n(h), n(w - w % 2),
                     n(h - h % 2), n(w + w % 2), n(h + h % 2)),
            platform::MazeCaption());
        return;
    }
    const long long area = static_cast<long long>(request.width) * request.height;
    // Builds up to kRecordedArea run on the window's thread and are recorded step by step.
    if (area <= LabSession::kRecordedArea) {
        session_.Build(request);
    } else {
        // A large build runs beside the window, which shows its progress and may cancel it.
        std::atomic<bool> cancelled = false;
        // The large build goes into a fresh session shared with the worker. session_ is replaced
        // only when the build finished, so a cancelled build leaves the maze shown as it was.
        auto fresh = std::make_shared<LabSession>();
        QProgressDialog progress(tr("Построение…"), tr("Отмена"), 0, 0, this);
        progress.setWindowModality(Qt::WindowModal);
        progress.setMinimumDuration(300);
        QFutureWatcher<bool> watcher;
        // Resetting the dialog when the work is done ends its exec loop.
        connect(&watcher, &QFutureWatcher<bool>::finished, &progress, &QProgressDialog::reset);
        connect(&progress, &QProgressDialog::canceled, this, [&] { cancelled = true; });
        watcher.setFuture(QtConcurrent::run([fresh, request, &cancelled] {
            return fresh->Build(request, [&cancelled] { return !cancelled.load(); });
        }));
        // The modal loop is skipped when the work has already finished.
        if (!watcher.isFinished()) progress.exec();
        // Also needed after Cancel: the dialog closes at once, but the worker may still be running
        // until keepGoing is next asked.
        watcher.waitForFinished();
        if (!watcher.result()) return;
        session_ = std::move(*fresh);
    }
    // A fresh build has no file, so Save asks for a name.
    fileName_.clear();
    builtWith_ = tr("%1, %2 × %3, зерно %4")
                     .arg(algorithm_->currentText())
                     .arg(session_.Width())
                     .arg(session_.Height())
                     .arg(request.seed);
    // Build leaves the session at its end; ToStart rewinds it so it plays from the first step.
    session_.ToStart();
    MazeChanged();
    view_->Fit();
    // The playback keys act on the view at once, whatever field was used to get here.
    view_->setFocus(Qt::OtherFocusReason);
    Play();
}

void LabWindow::DiscardUnfinished() {
    // Only a build still being played is dropped, and the view then shows no maze. A finished
    // maze, or none, is left alone.
    if (!session_.HasMaze() || session_.AtEnd()) return;
    Pause();
    session_.Clear();
    MazeChanged();
}

void LabWindow::Play() {
    if (Played().AtEnd()) return;
    // The start position and the restarted clock are what Tick and ScheduleTick count the due
    // steps from.
    playedFrom_ = Played().Position();
    clock_.start();
    ScheduleTick();
    UpdateControls();
}

// The clock wakes when the next step is due, at most once a display refresh: at one step a
// second the window sleeps a second between steps.
void LabWindow::ScheduleTick() {
    const double refresh = screen() ? screen()->refreshRate() : 60.0;
    const double frame = 1000.0 / std::max(refresh, 1.0);
    // The milliseconds until the next step is due. At 20 steps a second, played from 0 and at step
    // 9 after 480 ms, step 10 is due at 500 ms, so due is 20. The timer then waits ceil(max(4,
    // 16.7, 21)) = 21 ms on a 60 Hz screen.
    const double due =
        static_cast<double>(Played().Position() + 1 - playedFrom_) * 1000.0 / Rate() -
        static_cast<double>(clock_.nsecsElapsed()) * 1e-6;
    // A millisecond late rather than early, so that the step is due when the clock wakes.
    timer_.start(static_cast<int>(std::ceil(std::max({4.0, frame, due + 1}))));
}

void LabWindow::Pause() {
    timer_.stop();
    // The step count shown while playing may lag; paused, it is exact.
    PositionChanged();
}

void LabWindow::Tick() {
    LabSession& played = Played();
    // The step due now is the start position plus elapsed seconds times the rate, capped at the
    // record's end. Above the screen's refresh rate one Tick seeks several steps: at 1000 steps a
    // second on a 60 Hz screen, about 16.
    const auto due = playedFrom_ + static_cast<std::size_t>(
                                       static_cast<double>(clock_.nsecsElapsed()) * 1e-9 * Rate());
    played.Seek(std::min(due, played.StepCount()));
    if (played.AtEnd()) {
        timer_.stop();
        PositionChanged();
        return;
    }
    ScheduleTick();
    // A new text lays the panel out again: a few times a second is enough to read.
    if (!labelClock_.isValid() || labelClock_.elapsed() >= 100) {
        labelClock_.start();
        ShowPosition();
    }
    // The controls change only as the record leaves its start.
    if (back_->isEnabled() == played.AtStart()) UpdateControls();
    // Only the cells the steps changed are repainted.
    view_->UpdateChanged(played.TakeChanges());
}

void LabWindow::Step(bool forward) {
    Pause();
    // Nothing is refreshed when the session was already at that end.
    if (forward ? Played().Forward() : Played().Back()) PositionChanged();
}

void LabWindow::Jump(bool toEnd) {
    Pause();
    toEnd ? Played().ToEnd() : Played().ToStart();
    PositionChanged();
}

void LabWindow::MazeChanged() {
    timer_.stop();
    // Any solve belonged to the old maze and is dropped.
    solve_.Clear();
    ShowPlayed();
    // The version lets a figures job started for the old maze throw its result away.
    ++mazeVersion_;
    heat_.reset();
    // On a mask the ends are its first and last cells in row order, as mazekit's.
    const core::Mask& mask = session_.Mask();
    heatFrom_ = core::FirstMazeCell(mask);
    routeStart_ = heatFrom_;
    // Both ends follow the new maze's mask; without one they are the first and last cells of the
    // rectangle as core places them.
    routeGoal_ = core::LastMazeCell(mask, session_.Width(), session_.Height());
    UpdateShapeBox();
    // Clearing the figures lets PositionChanged start them again for this maze.
    figures_.clear();
    figuresView_->clear();
    ShowMazeName();
    PositionChanged();
}

void LabWindow::PositionChanged() {
    // Figures are computed the first time the build sits at its end: at once for a shown or large
    // maze, or when playback reaches the end.
    if (session_.AtEnd() && session_.HasMaze() && figures_.isEmpty()) StartFigures();
    RefreshOverlays();
    ShowPosition();
    ShowSolveReport();
    UpdateControls();
    // The changes gathered are dropped, since update() below repaints the whole view anyway.
    Played().TakeChanges();
    view_->update();
}

void LabWindow::ShowPosition() {
    const LabSession& played = Played();
    const std::size_t n = played.StepCount();
    // A session with no recorded steps (a large build or a file) shows as a ready maze instead of
    // a step count.
    position_->setText(played.HasMaze() && n > 0 ? tr("Шаг %1 из %2").arg(played.Position()).arg(n)
                       : played.HasMaze()        ? tr("Готовый лабиринт")
                                                 : tr("Нет лабиринта"));
    counts_->setText(played.HasMaze() ? tr("Соединено клеток: %1, тупиков: %2")
                                            .arg(played.Counts().joined)
                                            .arg(played.Counts().deadEnds)
                                      : QString());
}

void LabWindow::RefreshOverlays() {
    // Overlays are drawn only on a finished build, and always from session_'s finished grid, even
    // while a solve plays over it.
    const bool finished = session_.HasMaze() && session_.AtEnd();
    const core::Maze& grid = session_.Finished();
    const int w = session_.Width(), h = session_.Height();
    overlays_ = {};
    if (finished && heatBox_->isChecked()) {
        // The distance map is kept until MazeChanged or a plain click resets it; the longest path
        // and the route are found again on each refresh.
        if (!heat_) heat_ = analysis::DistancesFrom(grid, w, h, heatFrom_);
        overlays_.heat = &*heat_;
    }
    if (finished && longestBox_->isChecked()) {
        const analysis::LongestPath longest =
            analysis::FindLongestPath(grid, w, h, session_.Mask());
        // A length of 0 (a single cell, for instance) draws no longest path.
        if (longest.length > 0)
            overlays_.longestPath = analysis::ShortestPath(grid, w, h, longest.from, longest.to);
    }
    if (finished && routeBox_->isChecked())
        overlays_.route = analysis::ShortestPath(grid, w, h, routeStart_, routeGoal_);
    overlays_.deadEnds = finished && deadEndBox_->isChecked();
    view_->update();
}

void LabWindow::StartFigures() {
    // The version is captured now and compared when the job ends, so a result that arrives after a
    // new maze is ignored.
    const unsigned version = mazeVersion_;
    auto* watcher = new QFutureWatcher<analysis::MazeStats>(this);
    connect(watcher, &QFutureWatcher<analysis::MazeStats>::finished, this,
            [this, watcher, version] {
                // The watcher deletes itself later, once this slot has returned.
                watcher->deleteLater();
                if (version != mazeVersion_) return;
                figures_ = mazelab::FiguresText(watcher->result());
                figuresView_->setPlainText(figures_);
                emit FiguresShown();
            });
    watcher->setFuture(
        QtConcurrent::run([grid = Cropped(session_.Finished(), session_.Width(), session_.Height()),
                           mask = session_.Mask()] { return analysis::ComputeStats(grid, mask); }));
}

QString LabWindow::FiguresText() const {
    return figures_;
}

void LabWindow::CellClicked(core::CellPos cell, Qt::KeyboardModifiers modifiers) {
    // Clicks act only on a finished build, the same condition that enables the overlay boxes.
    if (!session_.HasMaze() || !session_.AtEnd()) return;
    // Outside the mask there is nothing to start from or reach.
    if (!core::InMaze(session_.Mask(), cell.x, cell.y)) return;
    // The solver's run went between the old ends, and would hide what the click shows.
    DropSolve();
    // Shift sets the route start, Ctrl the goal, and a plain click the heat map's origin; each
    // also checks its overlay box.
    if (modifiers & Qt::ShiftModifier) {
        routeStart_ = cell;
        routeBox_->setChecked(true);
    } else if (modifiers & Qt::ControlModifier) {
        routeGoal_ = cell;
        routeBox_->setChecked(true);
    } else {
        heatFrom_ = cell;
        heat_.reset();
        heatBox_->setChecked(true);
    }
    RefreshOverlays();
}

void LabWindow::UpdateControls() {
    const LabSession& played = Played();
    // A session with no recorded steps (a maze shown finished) has nothing to play, so every
    // playback action is greyed.
    const bool recorded = played.StepCount() > 0;
    const bool maze = session_.HasMaze();
    play_->setEnabled(recorded && !played.AtEnd());
    play_->setText(Playing() ? tr("Пауза") : tr("Пуск"));
    forward_->setEnabled(recorded && !played.AtEnd());
    toEnd_->setEnabled(recorded && !played.AtEnd());
    back_->setEnabled(recorded && !played.AtStart());
    toStart_->setEnabled(recorded && !played.AtStart());
    faster_->setEnabled(speed_->value() < speed_->maximum());
    slower_->setEnabled(speed_->value() > speed_->minimum());
    for (QAction* act : {save_, saveAs_, export_, print_, copy_})
        act->setEnabled(maze);
    for (QAction* act : {zoomIn_, zoomOut_, fit_})
        act->setEnabled(maze);
    // Overlays and solving need the build at its end, the same condition Solve and CellClicked
    // check.
    const bool finished = maze && session_.AtEnd();
    for (QCheckBox* box : {heatBox_, longestBox_, routeBox_, deadEndBox_})
        box->setEnabled(finished);
    solveAction_->setEnabled(finished);
    dropSolve_->setEnabled(solve_.HasMaze());
}

void LabWindow::Open() {
    const QString path = QFileDialog::getOpenFileName(this, tr("Открыть лабиринт"),
                                                      QDir::current().filePath(kDefaultFileName),
                                                      tr("Лабиринты (*.txt);;Все файлы (*)"));
    if (!path.isEmpty()) OpenFile(path);
}

bool LabWindow::OpenFile(const QString& path) {
    const std::string name = QFile::encodeName(path).toStdString();
    core::ReadResult result = core::ReadMazeFile(name, registry::kMaxSide, core::kSuiteReading);
    // A refusal means the size is outside 1 to kMaxSide. That case is told here with the file name
    // and limits, while other failures go through ShowReadFailure.
    if (result.IsRefusal()) {
        // The seed windows' size notices name no file; the lab tells a size it does not take
        // as it tells every other file it cannot read.
        platform::ShowError(
            tr("Файл лабиринта %1: размер %2 × %3, а открываются лабиринты от 1 до %4 клеток в "
               "стороне. Ничего не загружено.")
                .arg(tr("«%1»").arg(QString::fromStdString(core::PrintableText(name))))
                .arg(result.width)
                .arg(result.height)
                .arg(registry::kMaxSide));
        return false;
    }
    if (!result.Ok()) {
        platform::ShowReadFailure(result, name, platform::MissingFile::Error, registry::kMaxSide);
        return false;
    }
    Pause();
    // A mask the file carries becomes the shape held, to build on again.
    if (!result.mask.Empty()) {
        // The file's mask becomes the held shape, laid on its own size, before the session is
        // shown, so MazeChanged's UpdateShapeBox sees it.
        shape_ = LabShape::FromMaze(path, result.mask);
        shape_->LayOn(result.width, result.height);
        ShowShape();
    }
    session_.Show(std::move(result.maze), result.width, result.height, std::move(result.mask));
    fileName_ = path;
    builtWith_.clear();
    // The size fields show the maze's size, as far as the generator chosen builds it.
    width_->setValue(result.width);
    height_->setValue(result.height);
    MazeChanged();
    view_->Fit();
    return true;
}

bool LabWindow::SaveFile(const QString& path) {
    const std::string name = QFile::encodeName(path).toStdString();
    // The finished grid is written, not the position being played, so saving mid-playback saves
    // the whole maze.
    const core::WriteResult result = core::WriteMazeFile(
        name, session_.Finished(), session_.Width(), session_.Height(), session_.Mask());
    if (!result.ok) {
        platform::ShowSaveFailure(result.failure, name);
        return false;
    }
    fileName_ = path;
    ShowMazeName();
    // The message stays in the status bar for 10 seconds.
    statusBar()->showMessage(tr("Сохранено в %1").arg(tr("«%1»").arg(QFileInfo(path).fileName())),
                             10000);
    return true;
}

void LabWindow::Save() {
    if (!session_.HasMaze()) return;
    if (fileName_.isEmpty()) return SaveAs();
    SaveFile(fileName_);
}

void LabWindow::SaveAs() {
    if (!session_.HasMaze()) return;
    const platform::SaveFileAnswer answer = platform::AskSaveFileName(
        {tr("Сохранить лабиринт"),
         fileName_.isEmpty() ? QDir::current().filePath(kDefaultFileName) : fileName_,
         {tr("Лабиринты (*.txt)")}},
        this);
    if (!answer.path.isEmpty()) SaveFile(answer.path);
}

std::unique_ptr<platform::RecordedCanvas> LabWindow::Picture() const {
    // The margin is one cell but at least 4 pixels, and one extra pixel fits the last wall line.
    // 30 cells at 10 pixels give 300 + 20 + 1 = 321.
    const int cell = view_->CellSize(), margin = std::max(4, cell);
    const int w = session_.Width() * cell + 2 * margin + 1;
    const int h = session_.Height() * cell + 2 * margin + 1;
    auto picture = std::make_unique<platform::RecordedCanvas>(w, h);
    DrawPicture(*picture);
    return picture;
}

void LabWindow::DrawPicture(canvas::Canvas& canvas) const {
    const int cell = view_->CellSize(), margin = std::max(4, cell);
    // The picture is the played session at its current position, with the overlays and
    // working-state colours the view shows.
    DrawLabPicture(canvas, Played(),
                   {cell, margin, margin, {0, 0, canvas.Width(), canvas.Height()}}, overlays_,
                   PlayedLegend().state);
}

void LabWindow::ExportPicture() {
    if (!session_.HasMaze()) return;
    const std::unique_ptr<platform::RecordedCanvas> picture = Picture();
    // The SVG is drawn by the same writer as mazekit render's, from the picture's own drawing:
    // sized in pixels, every wall on the pixel grid, a path one joined stroke.
    platform::SavePictureAs(this, *picture, "mazelab", [&] {
        const std::string size =
            std::to_string(session_.Width()) + " x " + std::to_string(session_.Height());
        platform::SvgCanvas svg(picture->Width(), picture->Height(), "Maze " + size,
                                "Drawn by mazelab");
        // A path is written as one joined stroke instead of many separate lines.
        svg.JoinLines(true);
        DrawPicture(svg);
        return svg.Finish();
    });
}

void LabWindow::Print() {
    if (!session_.HasMaze()) return;
    platform::PrintPicture(this, *Picture(),
                           platform::PictureTitle("mazelab", {session_.Width(), session_.Height()}),
                           "mazelab");
}

void LabWindow::Copy() {
    if (session_.HasMaze()) platform::CopyPicture(*Picture());
}

void LabWindow::LoadSettings() {
    QSettings settings;
    // A saved name that no longer exists is ignored and leaves the current choice.
    const QString algorithm = settings.value("algorithm", "prim").toString();
    const int index = algorithm_->findText(algorithm);
    if (index >= 0) algorithm_->setCurrentIndex(index);
    // Called by hand because setCurrentIndex emits only on a real change; when it did change, the
    // handler just runs twice.
    GeneratorChosen();
    const int solver = solver_->findText(settings.value("solver", "depth-first").toString());
    if (solver >= 0) solver_->setCurrentIndex(solver);
    SolverChosen();
    // The size is restored after GeneratorChosen has set the spin boxes' range, so it is clamped
    // to that range.
    width_->setValue(settings.value("width", 30).toInt());
    height_->setValue(settings.value("height", 20).toInt());
    speed_->setValue(settings.value("speed", kSpeedTicks / 2).toInt());
    braid_->setValue(settings.value("braid", 0.0).toDouble());
    heatBox_->setChecked(settings.value("heat", false).toBool());
    longestBox_->setChecked(settings.value("longest", false).toBool());
    routeBox_->setChecked(settings.value("route", false).toBool());
    deadEndBox_->setChecked(settings.value("deadEnds", false).toBool());
}

void LabWindow::SaveSettings() const {
    QSettings settings;
    settings.setValue("algorithm", algorithm_->currentText());
    settings.setValue("solver", solver_->currentText());
    settings.setValue("width", width_->value());
    settings.setValue("height", height_->value());
    settings.setValue("speed", speed_->value());
    settings.setValue("braid", braid_->value());
    settings.setValue("heat", heatBox_->isChecked());
    settings.setValue("longest", longestBox_->isChecked());
    settings.setValue("route", routeBox_->isChecked());
    settings.setValue("deadEnds", deadEndBox_->isChecked());
}

void LabWindow::ShowMazeName() {
    const QString program = tr("Лаборатория лабиринтов");
    setWindowTitle(fileName_.isEmpty()
                       ? program
                       : QString("%1 — %2").arg(QFileInfo(fileName_).fileName(), program));
    if (!session_.HasMaze()) {
        mazeName_->clear();
    } else if (!builtWith_.isEmpty()) {
        mazeName_->setText(builtWith_);
    } else {
        mazeName_->setText(tr("%1, %2 × %3")
                               .arg(QFileInfo(fileName_).fileName())
                               .arg(session_.Width())
                               .arg(session_.Height()));
    }
}

void LabWindow::WatchControls() {
    // The side panel's controls; the menus and their popups keep their own keys.
    for (QWidget* control : centralWidget()->findChildren<QWidget*>()) {
        // The view keeps its default focus and key handling.
        if (control == view_) continue;
        // A wheel turned over the panel scrolls it; it gives no control the focus.
        if (TurnsWithWheel(control)) control->setFocusPolicy(Qt::StrongFocus);
        control->installEventFilter(this);
    }
}

QWidget* LabWindow::FieldOf(QObject* widget) const {
    // Also matches a direct child of a field, such as the line edit inside a spin box or an
    // editable combo box, which is where keys and focus events arrive.
    for (QWidget* field : std::initializer_list<QWidget*>{width_, height_, seed_, braid_, option_})
        if (widget == field || (widget && widget->parent() == field)) return field;
    return nullptr;
}

bool LabWindow::IsPlaybackKey(const QKeyEvent& key) const {
    // A key pressed counts as a playback key when its combination equals one of those actions'
    // shortcuts.
    const QKeySequence pressed(key.keyCombination());
    for (const QAction* act : {play_, forward_, back_, toStart_, toEnd_, faster_, slower_})
        if (act->shortcut() == pressed) return true;
    return false;
}

bool LabWindow::eventFilter(QObject* watched, QEvent* event) {
    QWidget* field = FieldOf(watched);
    switch (event->type()) {
        case QEvent::ShortcutOverride: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (!IsPlaybackKey(*key)) break;
            // A focused slider moves with the arrows; a field being typed in keeps its keys.
            const bool sliding =
                watched == speed_ && (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right);
            // The slider keeps its arrows, and a field being typed in keeps every key. Accepting
            // the override stops the window's shortcut from firing.
            if (sliding || (field && field == typingIn_)) {
                key->accept();
                return true;
            }
            // Left unaccepted, the key goes to the window's shortcut.
            key->ignore();
            return true;
        }
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            // Esc from any control of the panel hands the keys back to the view.
            if (key->key() == Qt::Key_Escape) {
                typingIn_ = nullptr;
                view_->setFocus(Qt::ShortcutFocusReason);
                return true;
            }
            if (!field) break;
            // Return or Enter ends typing, so the playback keys work again even though the field
            // keeps focus.
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                typingIn_ = nullptr;
            } else if (key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete ||
                       (!key->text().isEmpty() && key->text().front().isPrint() &&
                        !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))) {
                // Backspace, Delete or a printable character without Ctrl or Alt starts typing in
                // the field, and the playback keys then stay with it.
                typingIn_ = field;
            }
            break;
        }
        case QEvent::FocusOut:
            // Leaving the field ends typing in it.
            if (field && field == typingIn_) typingIn_ = nullptr;
            break;
        case QEvent::Wheel: {
            auto* control = qobject_cast<QWidget*>(watched);
            // A wheel over an unfocused control leaves its value alone.
            if (TurnsWithWheel(control) && !control->hasFocus()) {
                // Ignored, it goes on to the panel, which scrolls.
                event->ignore();
                return true;
            }
            break;
        }
        default:
            break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void LabWindow::closeEvent(QCloseEvent* event) {
    // Playback is paused before the settings are saved and the window closes.
    Pause();
    SaveSettings();
    event->accept();
}

}  // namespace mazelab
