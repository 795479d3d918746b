/*
 * Connects the window's buttons, keyboard shortcuts and graph box to the code that acts on them,
 * for as long as the wiring object lives. The constructor makes the connections and keeps their
 * handles; the destructor uses those to undo them. Most input goes to the controller, while the
 * show-graph button goes through the prompt.
 */
#include "desktop/event_wiring.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QShortcut>

#include "desktop/form.h"
#include "desktop/graph_box.h"
#include "desktop/main_window.h"
#include "desktop/show_graph_prompt.h"
#include "explorer/explorer_controller.h"

namespace mirelka {

// The handlers hold the controller and the prompt by reference, so both must outlive this object,
// and so must the window, which the destructor still uses.
EventWiring::EventWiring(MainWindow& window, ExplorerController& controller, ShowGraphPrompt& prompt)
    : window_(window) {
  const Form& form = window.form();
  window.graphBox().SetListener(&controller);
  // The shortcuts are children of the window, which deletes them; after the wiring is gone they
  // remain but trigger nothing here.
  connections_ = {
      QObject::connect(&form.curveButtons(), &QButtonGroup::idClicked, &window,
                       [&controller](int id) { controller.FuncOptionClick(static_cast<std::int16_t>(id)); }),
      QObject::connect(&form.showGraphButton(), &QAbstractButton::clicked, &window,
                       [&prompt] { prompt.Click(); }),
      QObject::connect(&form.exitButton(), &QAbstractButton::clicked, &window,
                       [&controller] { controller.Command1Click(); }),
      QObject::connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), &window), &QShortcut::activated, &window,
                       [&controller] { controller.Command1Click(); }),
      QObject::connect(new QShortcut(QKeySequence(Qt::Key_F1), &window), &QShortcut::activated, &window,
                       [&controller] { controller.HelpRequested(); }),
      QObject::connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), &window), &QShortcut::activated, &window,
                       [&controller] { controller.PictureRequested(GraphPicture::Save); }),
      QObject::connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_C), &window), &QShortcut::activated, &window,
                       [&controller] { controller.PictureRequested(GraphPicture::Copy); }),
      QObject::connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), &window), &QShortcut::activated, &window,
                       [&controller] { controller.PictureRequested(GraphPicture::Print); }),
  };
}

EventWiring::~EventWiring() {
  // Without this, a later click would call into a controller or prompt that may already be
  // destroyed.
  for (const QMetaObject::Connection& connection : connections_) QObject::disconnect(connection);
  window_.graphBox().SetListener(nullptr);
}

}  // namespace mirelka
