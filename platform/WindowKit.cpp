#include "WindowKit.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QWidget>
#include <algorithm>

#include "Application.h"
#include "ImageView.h"
#include "ProgramIcon.h"
#include "ScreenFit.h"
#include "SpinEdit.h"

namespace platform {

namespace {

// Free faces of about the width of each face the windows were laid out for.
QStringList StandIns(const QString& family) {
    // Families tried after the asked one, in order; any face not named here gets the proportional
    // list.
    if (family == "Lucida Console") return {"Liberation Mono", "DejaVu Sans Mono"};
    if (family == "Arial Narrow") return {"Liberation Sans Narrow", "DejaVu Sans Condensed"};
    return {"Liberation Sans", "Arimo", "DejaVu Sans Condensed", "DejaVu Sans"};
}

// Taken off a button's box width before its caption is fitted.
constexpr int kButtonMargins = 12;  // a button's frame and padding, both sides
// The floor of FitToWidth's shrinking: below this the loop stops even if the text is still too
// wide.
constexpr int kSmallestPixels = 10;

}  // namespace

QFont ControlFont(const FontSpec& spec) {
    const QString family = QString::fromUtf8(spec.family);
    QFont font;
    font.setFamilies(QStringList{family} + StandIns(family));
    font.setPixelSize(spec.pixels);
    font.setBold(spec.bold);
    return font;
}

QFont FitToWidth(QFont font, const QString& text, int width) {
    auto tooWide = [&] { return QFontMetrics(font).horizontalAdvance(text) > width; };
    // Width is checked before each step, so a caption that fits keeps the default stretch;
    // otherwise stretch goes 95, 90 … 60 and stays at 60 if still too wide.
    for (int stretch = 95; stretch >= 60 && tooWide(); stretch -= 5)
        font.setStretch(stretch);
    // Then one pixel at a time: a 13 px font still too wide at stretch 60 tries 12, 11, 10 and
    // stops there.
    while (font.pixelSize() > kSmallestPixels && tooWide())
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

void SetColour(QWidget* widget, QPalette::ColorRole role, Colour colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, ToQColor(colour));
    widget->setPalette(palette);
}

void SetUpWindow(QWidget* window, const QString& title, const QString& iconName,
                 const FontSpec& font) {
    window->setWindowTitle(title);
    window->setWindowIcon(ProgramIcon(iconName));
    window->setFont(ControlFont(font));
    // The face colour behind the controls, the colour an empty picture shows.
    SetColour(window, QPalette::Window, Colour::BtnFace);
    SetColour(window, QPalette::WindowText, Colour::WindowText);
    window->setAutoFillBackground(true);
    // Called last, after the font and palette are set.
    KeepOnScreen(window);
}

QString Caption(const char* context, const char* caption) {
    return context ? QCoreApplication::translate(context, caption) : QString::fromUtf8(caption);
}

QLabel* MakeLabel(QWidget* parent, const ControlRow& row, const char* context) {
    auto* label = new QLabel(Caption(context, row.caption), parent);
    label->setGeometry(row.box);
    // A label is fitted to its whole box width, with no margin taken off.
    label->setFont(FitToWidth(ControlFont(row.font), label->text(), row.box.width()));
    SetColour(label, QPalette::WindowText, row.colour);
    return label;
}

QPushButton* MakeButton(QWidget* parent, const ControlRow& row, const char* context) {
    auto* button = new QPushButton(Caption(context, row.caption), parent);
    button->setGeometry(row.box);
    button->setFont(
        FitToWidth(ControlFont(row.font), button->text(), row.box.width() - kButtonMargins));
    SetColour(button, QPalette::ButtonText, row.colour);
    // Outside a dialog a button answers only Space unless it is an auto-default one.
    button->setAutoDefault(true);
    return button;
}

SpinEdit* MakeSpinEdit(QWidget* parent, const ControlRow& row, SpinRange range) {
    // The caption is parsed with toInt, so non-numeric text gives 0, which SetValue then clamps
    // into the range.
    auto* spin = new SpinEdit(range.min, range.max, range.increment,
                              QString::fromUtf8(row.caption).toInt(), parent);
    SetColour(spin, QPalette::Text, row.colour);
    spin->setGeometry(row.box);
    // Room for the widest three characters in the field beside the arrows, so
    // typing never scrolls the first one out of sight.
    QStyleOptionSpinBox option;
    option.initFrom(spin);
    // The style is asked for the edit field inside a box of the row's size, not the widget's
    // current geometry.
    option.rect = QRect(QPoint(0, 0), row.box.size());
    option.frame = true;
    option.buttonSymbols = spin->buttonSymbols();
    option.subControls = QStyle::SC_All;
    const QRect field = spin->style()->subControlRect(QStyle::CC_SpinBox, &option,
                                                      QStyle::SC_SpinBoxEditField, spin);
    constexpr int kEditMargins = 2 * 2 + 1;  // a line edit's inner margins and its cursor
    spin->setFont(FitToWidth(ControlFont(row.font), "888", field.width() - kEditMargins));
    return spin;
}

void SetTabOrder(std::vector<TabStop> stops) {
    // A stable sort keeps table order among equal places; fewer than two stops chains nothing.
    std::stable_sort(stops.begin(), stops.end(),
                     [](const TabStop& a, const TabStop& b) { return a.place < b.place; });
    for (std::size_t i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops[i - 1].control, stops[i].control);
}

bool MayRun(const WindowState& state, bool needsMaze, bool runsDuringBuild) {
    // The building check is skipped when the window gave no callback, so an empty function is
    // never called.
    if (!runsDuringBuild && state.building && state.building()) return false;
    return !needsMaze || state.holdsMaze();
}

namespace {

// Hands the keys typed on the widget it watches to a handler, then lets the
// widget have them as usual.
class KeyRelay : public QObject {
  public:
    KeyRelay(QWidget* watched, std::function<void(char&)> handler)
        : QObject(watched), handler_(std::move(handler)) {
        watched->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const auto* keyEvent = static_cast<QKeyEvent*>(event);
            char key = 0;
            // Esc becomes 27; only single-character ASCII text is handed on, so arrows or function
            // keys with no text reach no handler.
            if (keyEvent->key() == Qt::Key_Escape)
                key = kEscapeKey;
            else if (keyEvent->text().size() == 1 && keyEvent->text()[0].unicode() < 128)
                key = static_cast<char>(keyEvent->text()[0].unicode());
            if (key != 0) handler_(key);
        }
        // The event always goes on unchanged, so a handler changing `key` does not alter what the
        // widget receives.
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void(char&)> handler_;
};

}  // namespace

ImageView* MakePicture(QWidget* parent, const QRect& box, Visibility visibility) {
    auto* picture = new ImageView(box.width(), box.height(), parent);
    picture->move(box.topLeft());
    if (visibility == Visibility::Hidden) picture->hide();
    return picture;
}

void AlignLabel(QLabel* label, Alignment alignment) {
    // Alignment::Left leaves QLabel's own default alignment.
    if (alignment == Alignment::CentredAtTop) label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}

void OnClick(QPushButton* button, QObject* context, std::function<void()> handler) {
    QObject::connect(button, &QPushButton::clicked, context, std::move(handler));
}

void OnLeave(SpinEdit* spin, QObject* context, std::function<void()> handler) {
    QObject::connect(spin, &SpinEdit::Exited, context, std::move(handler));
}

void OnKeyTyped(QWidget* control, std::function<void(char& key)> handler) {
    // Not kept: the control owns the relay from here on.
    new KeyRelay(control, std::move(handler));
}

void EndOnEscapeTyped(QWidget* control) {
    OnKeyTyped(control, [](char& key) { EndOnEscape(key); });
}

void EndOnEscape(char key) {
    if (key == kEscapeKey) EndProgram();
}

int ReadSize(SpinEdit* spin) {
    // Leaving the field brings its text into range; a command that did not
    // take the focus from it must not build beyond it either.
    const int value = spin->Value();
    // Example with range 2..50: text "99" reads 99 and is shown as 50; text "abc" reads 2 but
    // differs from "2", so "2" is written back.
    if (value < spin->MinValue() || value > spin->MaxValue() ||
        spin->text().trimmed() != QString::number(value))
        spin->SetValue(value);
    return spin->Value();
}

MazeSize ReadSizes(SpinEdit* width, SpinEdit* height) {
    // The width field is read and corrected before the height field.
    const int w = ReadSize(width);
    return {w, ReadSize(height)};
}

}  // namespace platform
