#pragma once

#include <QList>
#include <QMetaObject>

namespace mirelka {

class ExplorerController;
class MainWindow;
class ShowGraphPrompt;

// Hands the window's events to the explorer and the show-graph prompt, for as
// long as it lives: make it after all three, so that it goes first.
class EventWiring {
 public:
  EventWiring(MainWindow& window, ExplorerController& controller, ShowGraphPrompt& prompt);
  ~EventWiring();
  EventWiring(const EventWiring&) = delete;
  EventWiring& operator=(const EventWiring&) = delete;

 private:
  MainWindow& window_;
  QList<QMetaObject::Connection> connections_;
};

}  // namespace mirelka
