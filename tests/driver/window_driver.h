#pragma once

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <string>
#include <string_view>
#include <utility>

#include "explorer/qt/graph_box.h"
#include "explorer/qt/main_window.h"
#include "fakes/fixed_password.h"

namespace mirelka::fakes {

// Drives the real main window as the platform would: pointer events over the
// graph in user units, keys on it, and what the graph holds.
class WindowDriver {
 public:
  WindowDriver() : window_(QStringLiteral("/nonexistent/ding.wav"), password) {}

  MainWindow& window() { return window_; }
  GraphBox& graph() { return window_.graphBox(); }

  void Move(double x, double y) { SendMouse(QEvent::MouseMove, x, y, Qt::NoButton); }
  void Press(double x, double y) { SendMouse(QEvent::MouseButtonPress, x, y, Qt::LeftButton); }
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(&graph(), &press);
  }
  // Shows what the events so far changed, as the next frame would, and paints it.
  void Show() {
    window_.ShowChanges();
    QCoreApplication::processEvents();
  }
  // How many device pixels of the drawing have this colour.
  int PixelCount(QRgb colour) {
    const QImage& image = graph().image();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == colour;
    return count;
  }

  FixedPassword password;

 private:
  void SendMouse(QEvent::Type type, double x, double y, Qt::MouseButton which) {
    const QPointF local = graph().ToLogical(x, y) + QPointF(graph().contentsRect().topLeft());
    QMouseEvent event(type, local, graph().mapToGlobal(local), which, which, Qt::NoModifier);
    QApplication::sendEvent(&graph(), &event);
  }

  MainWindow window_;
};

}  // namespace mirelka::fakes
