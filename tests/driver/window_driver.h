#pragma once

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <string>
#include <string_view>
#include <utility>

#include "desktop/event_wiring.h"
#include "desktop/graph_box.h"
#include "desktop/main_window.h"
#include "desktop/show_graph_prompt.h"
#include "explorer/explorer_controller.h"
#include "explorer/show_graph_command.h"
#include "fakes/fixed_password.h"

namespace mirelka::fakes {

// Drives the real main window as the platform would: pointer events over the
// graph in user units, keys on it, and what the graph holds.
class WindowDriver {
 public:
  // The window, the explorer and the show-graph command as the program wires them.
  WindowDriver() { controller_.Load(); }

  MainWindow& window() { return window_; }
  ExplorerController& controller() { return controller_; }
  GraphBox& graph() { return window_.graphBox(); }

  void Move(double x, double y) { SendMouse(QEvent::MouseMove, x, y, Qt::NoButton); }
  void Press(double x, double y) { SendMouse(QEvent::MouseButtonPress, x, y, Qt::LeftButton); }
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(&graph(), &press);
  }
  // Paints what the events so far changed.
  void Show() { QCoreApplication::processEvents(); }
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

  MainWindow window_{QStringLiteral("/nonexistent/ding.wav")};
  ExplorerController controller_{window_, window_.graphBox(), window_};
  ShowGraphCommand showGraph_{window_, controller_};
  ShowGraphPrompt prompt_{window_, showGraph_, password};
  EventWiring wiring_{window_, controller_, prompt_};
};

}  // namespace mirelka::fakes
