// A widget that shows a canvas of its own size and repaints what changes on it.
#pragma once

#include <QWidget>

#include "QtCanvas.h"

namespace platform {

class ImageView : public QWidget {
    Q_OBJECT
  public:
    ImageView(int width, int height, QWidget* parent = nullptr);

    QtCanvas& Canvas() { return canvas_; }
    const QtCanvas& Canvas() const { return canvas_; }
    QSize sizeHint() const override { return canvas_.Image().size(); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QtCanvas canvas_;
};

}  // namespace platform
