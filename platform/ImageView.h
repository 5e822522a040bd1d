// A widget that shows a canvas of its own size and repaints what changes on it;
// the canvas keeps what was drawn, for the picture commands.
#pragma once

#include <QWidget>

#include "RecordedCanvas.h"

namespace platform {

class ImageView : public QWidget {
    Q_OBJECT
  public:
    ImageView(int width, int height, QWidget* parent = nullptr);

    RecordedCanvas& Canvas() { return canvas_; }
    const RecordedCanvas& Canvas() const { return canvas_; }
    QSize sizeHint() const override { return canvas_.Image().size(); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    RecordedCanvas canvas_;
};

}  // namespace platform
