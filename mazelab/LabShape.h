// The shape the lab builds on: where it came from (a mask file, a text in the suite's font, or a
// maze file's own mask), whether it is inverted, and the mask it lays on the size asked.
#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <optional>
#include <string>

#include "MaskSource.h"

namespace mazelab {

class LabShape {
  public:
    // A mask file's content: a picture or ASCII art, told apart as mazekit --mask tells them.
    static LabShape FromFile(const QString& path, QByteArray content);
    // A text in the suite's bitmap font, as mazekit --mask-text draws it.
    static LabShape FromText(const QString& text);
    // The mask a maze file carries: it keeps its own size.
    static LabShape FromMaze(const QString& path, core::Mask mask);

    // Lays the source on width x height cells (a maze's mask on its own size), inverted when
    // asked, and checks it as mazekit does; Laid() then holds the mask or why there is none.
    void LayOn(int width, int height);
    // Swaps inside and outside; the next LayOn lays it afresh.
    void Invert();
    bool Inverted() const { return inverted_; }
    // Whether the shape follows the size asked: a maze's own mask does not.
    bool Resizes() const { return source_ != Source::Maze; }
    const shapes::MaskResult& Laid() const { return laid_; }
    // The size a mask file's shape has of itself: ASCII art's longest line across and its lines
    // down, a picture's pixels; none for a text, which lies on any size large enough, nor for a
    // maze's mask, which keeps its own.
    std::optional<QSize> OwnSize() const;
    // The text a text shape spells (empty for the others).
    QString Text() const { return source_ == Source::Text ? name_ : QString(); }
    // Its name for the user: the file's name, or the text, in quotes.
    QString Name() const;
    // Why the shape gives no mask at the size it was laid on, in the window's words; empty when
    // it gives one.
    QString Failure() const;

  private:
    enum class Source { File, Text, Maze };

    Source source_ = Source::File;
    QString name_;        // the file's path, or the text
    QByteArray content_;  // a mask file's bytes, kept to lay them again on another size
    core::Mask own_;      // a maze file's mask
    bool inverted_ = false;
    int width_ = 0;  // the size laid on; 0 before the first lay
    int height_ = 0;
    shapes::MaskResult laid_;
};

// Why a shape named `name` gives no mask for a width x height maze, in the window's words.
QString ShapeFailureMessage(const shapes::MaskResult& result, const QString& name, int width,
                            int height);

}  // namespace mazelab
