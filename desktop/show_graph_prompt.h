#pragma once

namespace mirelka {

class MainWindow;
class PasswordCheck;
class ShowGraphCommand;

// The show-graph button on the desktop: the command's two steps around the
// window's modal prompt and the setting's check, which both hold the window's
// thread until they answer.
class ShowGraphPrompt {
 public:
  ShowGraphPrompt(MainWindow& window, ShowGraphCommand& command, PasswordCheck& password)
      : window_(window), command_(command), password_(password) {}

  void Click();

 private:
  MainWindow& window_;
  ShowGraphCommand& command_;
  PasswordCheck& password_;
};

}  // namespace mirelka
