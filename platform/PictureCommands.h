// The picture commands every window offers on its drawing: print it, save it
// as PNG or SVG, copy it; from a context menu on the drawing and from the
// usual shortcuts anywhere in the window.
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "RecordedCanvas.h"
#include "WindowKit.h"

class QPainter;
class QRect;
class QWidget;

namespace platform {

class ImageView;

// Asked each time a command is about to run: the size of the maze the picture
// shows, or nothing while the commands must do nothing (no maze yet, a build
// still growing, the program ending).
using ShownMaze = std::function<std::optional<MazeSize>()>;

// Adds "Печать…" (Ctrl+P), "Сохранить рисунок…" (Ctrl+Shift+S) and "Копировать
// рисунок" (Ctrl+C) to `window` for the picture `view` shows; `program` is the
// program's name, for the printed title and the file name offered. A shortcut
// a focused control answers itself (Ctrl+C in a size field) stays with it.
void AddPictureCommands(QWidget* window, ImageView* view, const char* program, ShownMaze shown);

// The printed title: the program's name and the maze's size.
QString PictureTitle(const char* program, MazeSize size);

// Asks for a printer (AskPrinter) and prints the picture on one page. Printing
// to a file offers `name`.pdf in the current folder.
void PrintPicture(QWidget* window, const RecordedCanvas& picture, const QString& title,
                  const QString& name);
// Draws the page of PrintPicture inside `page`: the part of the picture that
// was drawn (RecordedCanvas::DrawnBounds), its shapes as vectors, scaled to fit
// within a margin and centred, under the title in small print. The window's
// face colour is left to the paper.
void DrawPrintedPage(QPainter& painter, const QRect& page, const RecordedCanvas& picture,
                     const QString& title);

// Asks for a file name (AskSaveFileName) and saves the picture there through
// the careful save: PNG as the image shown, pixel for pixel, or SVG with its
// shapes; a failure is told in the error box and leaves the old file whole.
// `name` is the name offered, without its ending. A window that draws its own SVG
// (`svg`, the document's text) saves that instead of the picture's shapes.
void SavePictureAs(QWidget* window, const RecordedCanvas& picture, const QString& name,
                   const std::function<std::string()>& svg = {});

// Puts the image shown on the clipboard.
void CopyPicture(const RecordedCanvas& picture);

}  // namespace platform
