#pragma once

#include <QAccessible>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <array>
#include <memory>
#include <string>

#include "explorer/explorer_controller.h"
#include "explorer/explorer_window.h"
#include "explorer/password_setting.h"
#include "explorer/readout_speech.h"
#include "explorer/show_graph_command.h"

class QGroupBox;
class QLabel;

namespace mirelka {

class Chime;
class GraphBox;

// The main window Form1: lays out the controls and hands their events to the
// controller and the show-graph command.
class MainWindow final : public QWidget, public ExplorerWindow, private QAccessible::ActivationObserver {
 public:
  MainWindow(const QString& chimeFile, PasswordCheck& password, QWidget* parent = nullptr);
  ~MainWindow() override;

  void SetLabelText(TextLabel label, std::string_view utf8) override;
  void SetValueColor(int index, Rgb colour) override;
  void PlayChime() override;
  bool OfferTone() override;
  void PlayTick(int step, bool probeStep) override;
  void Announce(std::string_view text) override;
  std::string AskText(std::string_view title, std::string_view message) override;
  void Beep() override;
  void ShowNotice(std::string_view title, std::string_view message, std::string_view detail) override;
  void EndProgram() override;

  // Shows what changed at once, rather than with the next frame.
  void ShowChanges();

  GraphBox& graphBox() { return *graphBox_; }
  ExplorerController& controller() { return *controller_; }

  // The layout's font, with Japanese substitutes where it is not installed.
  static void InstallFontSubstitutes();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void Build();
  void FitReadouts();
  void PlaceBelowCaptions();
  void Changed();
  void LoadChime();
  void DescribeReadouts();
  void accessibilityActiveChanged(bool active) override;

  GraphBox* graphBox_ = nullptr;
  QString chimeFile_;
  Chime* chime_ = nullptr;
  std::array<QLabel*, labelCount> labels_{};
  std::array<QGroupBox*, 4> readoutFrames_{};  // Frame2, Frame3(0), Frame3(1), Frame4
  std::array<QString, 4> frameCaptions_;
  bool started_ = false;
  // What the labels are to show and what they show now, as the controller
  // gives them: most texts are replaced before a frame shows them.
  std::array<std::string, labelCount> texts_;
  std::array<std::string, labelCount> shownTexts_;
  std::array<Rgb, 2> valueColors_{};
  std::array<Rgb, 2> shownColors_{};
  QTimer frame_;
  QElapsedTimer sinceShown_;
  QElapsedTimer sinceTick_;
  bool described_ = QAccessible::isActive();
  SpeechPhrases phrases_;  // in the window's language
  std::unique_ptr<ExplorerController> controller_;
  std::unique_ptr<ShowGraphCommand> showGraph_;
};

}  // namespace mirelka
