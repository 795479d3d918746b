#pragma once

#include <QWidget>
#include <memory>
#include <string>

#include "explorer/explorer_aids.h"
#include "explorer/explorer_window.h"

namespace mirelka {

class Chime;
class Form;
class GraphBox;
class ScreenReader;

// The main window Form1: its controls, its dialogues, its sounds and voice,
// and its life, as the explorer asks for them. Its events reach the explorer
// through whoever connects them.
class MainWindow final : public QWidget, public ExplorerWindow, public ExplorerAids {
 public:
  explicit MainWindow(const QString& chimeFile, QWidget* parent = nullptr);
  ~MainWindow() override;

  Form& form() { return *form_; }
  GraphBox& graphBox();

  void SetLabelText(TextLabel label, std::string_view utf8) override;
  void SetValueColor(int index, Rgb colour) override;
  void PlayChime() override;
  void Beep() override;
  void ShowNotice(Text title, Text message, std::string_view detail) override;
  void EndProgram() override;

  std::string Translated(Text text) override;
  void Say(std::string_view utf8) override;
  void Hush() override;
  void DescribeReadouts(const ReadoutSpeech& speech) override;
  bool ToneAvailable() override;
  void PlayTick(int step) override;
  std::chrono::milliseconds ChimeLength() override;
  void ShowProbe(bool shown, int x, int y) override;
  void ShowHelp(Text title, Text message) override;
  std::string KeepPicture(GraphPicture how, Text title, std::string_view fileName) override;

  // A modal prompt with a masked one-line entry; the empty text when cancelled.
  std::string AskText(Text title, Text message);

  // Fits the window and a window manager's frame of `frame` around it into
  // `room` of the screen: at the layout's place and size where they fit, else
  // moved in and, where it must, with its contents shrunk, proportions kept.
  void FitInto(QRect room, QMargins frame);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  std::unique_ptr<Form> form_;
  std::unique_ptr<ScreenReader> screenReader_;
  Chime* chime_ = nullptr;
  // Fits the window again once the window manager's frame is known, which
  // comes only after the window is on the screen.
  void FitFrame();

  bool finished_ = false;
  bool framed_ = false;
};

}  // namespace mirelka
