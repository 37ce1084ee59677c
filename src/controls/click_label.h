#pragma once

#include <QLabel>

namespace velmora::controls {

// A text label that runs a command when clicked. It owns the mouse presses
// over it, so the screen behind starts no drag.
class ClickLabel : public QLabel {
    Q_OBJECT

  public:
    ClickLabel(const QString& text, QWidget* parent);

  signals:
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    bool leftPressed_ = false;
};

}  // namespace velmora::controls
