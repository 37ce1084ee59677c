#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace velmora::app {

// Runs a task once, from the event loop, right after widget was first painted:
// work that may wait until the player sees the window.
class AfterFirstPaint final : public QObject {
  public:
    AfterFirstPaint(QWidget& widget, std::function<void()> task);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget& widget_;
    std::function<void()> task_;
};

}  // namespace velmora::app
