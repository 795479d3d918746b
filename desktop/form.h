#pragma once

#include <QFont>
#include <array>
#include <vector>

#include "explorer/explorer_window.h"
#include "explorer/form.h"

class QAbstractButton;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QWidget;

namespace mirelka {

class GraphBox;
class FormStyle;

// The boxes of the readout frames, in the order of readoutFrames.
using ReadoutFrameBoxes = std::array<QGroupBox*, readoutFrameCount>;

// The window's controls, laid out from their description with the layout's
// places, fonts and colours.
class Form {
 public:
  explicit Form(QWidget& window);

  // What needs the fonts loaded: the frames' captions, the places below them,
  // the fitted readouts and a grown hint. Loading the fonts takes about 20 ms,
  // which need not keep the window from appearing.
  void Finish();

  // Lays every control out again at `scale` times the layout's places and
  // font sizes, as FitScale gives it; the form starts at 1.
  void Lay(double scale);
  double scale() const { return scale_; }

  GraphBox& graph() const { return *graph_; }
  QLabel& label(TextLabel label) const { return *labels_[static_cast<int>(label)]; }
  const ReadoutFrameBoxes& readoutFrames() const { return readoutFrames_; }
  QButtonGroup& curveButtons() const { return *curves_; }
  QAbstractButton& showGraphButton() const { return *showGraph_; }
  QAbstractButton& exitButton() const { return *exit_; }

  // The layout's font, with Japanese substitutes where it is not installed.
  static void InstallFontSubstitutes();
  // Point sizes at 96 dots per inch, so text has the layout's size on any screen.
  static QFont LayoutFont(double points, bool bold, double scale = 1);

 private:
  void PlaceBelowCaptions();
  void FitReadouts();
  void GrowLabels();

  QWidget& window_;
  std::vector<QWidget*> widgets_;  // one for each of FormControls(), in its order
  double scale_ = 1;
  bool finished_ = false;

  GraphBox* graph_ = nullptr;
  std::array<QLabel*, labelCount> labels_{};
  ReadoutFrameBoxes readoutFrames_{};
  std::array<QString, readoutFrameCount> captions_;
  std::vector<QLabel*> growing_;  // labels that widen leftwards for a longer text
  QButtonGroup* curves_ = nullptr;
  FormStyle* style_ = nullptr;  // the frames' and curves' buttons' style, owned by the window
  QAbstractButton* showGraph_ = nullptr;
  QAbstractButton* exit_ = nullptr;
};

}  // namespace mirelka
