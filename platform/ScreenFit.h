// Keeping a window of fixed layout on a screen smaller than the layout: the
// window shrinks to the screen's free area and its content scrolls, laid out
// as before; where the window fits, nothing changes.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QScrollArea;
class QWidget;

namespace platform {

// The frame a window is drawn in when the platform cannot say yet (before
// it is first shown): the classic border and caption the windows were laid
// out with.
inline const QMargins kAssumedFrame{8, 31, 8, 8};

// Where a window's client area goes: the layout's size, cut down to what the
// free area of the screen leaves inside the frame, at the wanted place, moved
// only as far as needed to keep the frame inside the free area. A side that is
// cut scrolls, and its scroll bar (`scrollBar` pixels across) is added to the
// other side where there is room, so that side keeps the whole layout in view.
QRect FitClientArea(QSize layout, QMargins frame, const QRect& available, QPoint wantedTopLeft,
                    int scrollBar);

// From its first showing on, keeps the window inside the free area of its
// screen: when its layout does not fit, the window is made smaller and its
// controls are moved, keeping their places and tab order, onto a page of the
// layout's size in a scroll area that fills the window.
void KeepOnScreen(QWidget* window);

// Where a resizable window's client area goes on a screen: its size cut down to what the free
// area leaves inside the frame (but never below `minimum`), the frame centred in the free area,
// or at its top left where the window is larger.
QRect CentreClientArea(QSize size, QSize minimum, QMargins frame, const QRect& available);

// From its first showing on, keeps a resizable window whole on the free area of its screen,
// frame included, at any display scale: as large as it was made where that fits, smaller where
// not, centred there; again when it moves to another screen or its real frame turns out larger.
void PlaceOnScreen(QWidget* window);

// The scroll area of a window that did not fit, or null.
QScrollArea* FittingScrollArea(const QWidget* window);

}  // namespace platform
