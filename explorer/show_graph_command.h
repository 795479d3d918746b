#pragma once

#include <string>
#include <string_view>

#include "explorer/explorer_controller.h"
#include "explorer/explorer_window.h"
#include "explorer/password_setting.h"

namespace mirelka {

inline constexpr std::string_view passwordPromptTitle = "パスワードの入力";
inline constexpr std::string_view passwordPromptMessage = "パスワードを入力して下さい｡";
inline constexpr std::string_view brokenSettingTitle = "パスワードの設定";

// The notice the show-graph button gives when the setting cannot be used.
std::string BrokenSettingMessage(std::string_view fault);

// The show-graph button: traces the selected curve once the password is given.
class ShowGraphCommand {
 public:
  ShowGraphCommand(ExplorerWindow& window, ExplorerController& controller, PasswordCheck& password)
      : window_(window), controller_(controller), password_(password) {}

  void Command2Click();

 private:
  ExplorerWindow& window_;
  ExplorerController& controller_;
  PasswordCheck& password_;
};

}  // namespace mirelka
