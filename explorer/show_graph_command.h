#pragma once

#include <string>
#include <string_view>

#include "curves/translatable.h"
#include "explorer/explorer_controller.h"
#include "explorer/explorer_window.h"
#include "explorer/password_setting.h"

namespace mirelka {

inline constexpr Text passwordPromptTitle = MIRELKA_TEXT("Explorer", "パスワードの入力");
inline constexpr Text passwordPromptMessage = MIRELKA_TEXT("Explorer", "パスワードを入力して下さい｡");
// The notice the show-graph button gives when the setting cannot be used; %1
// stands for what is wrong with it.
inline constexpr Text brokenSettingTitle = MIRELKA_TEXT("Explorer", "パスワードの設定");
inline constexpr Text brokenSettingMessage = MIRELKA_TEXT(
    "Explorer",
    "グラフ表示のパスワードの設定が使えないため、グラフを表示できません。\n\n%1\n\n"
    "管理者は次のコマンドでパスワードを設定できます。\n  sudo mirelka --set-password");

// The show-graph button: traces the selected curve once the password is given.
// A click is three steps: Begin, the prompt (passwordPromptTitle and
// passwordPromptMessage), and Finish with the entry's verdict. Command2Click
// takes them in order with the window's modal prompt; a front-end whose prompt
// and check answer later takes them itself.
class ShowGraphCommand {
 public:
  ShowGraphCommand(ExplorerWindow& window, ExplorerController& controller, PasswordCheck& password)
      : window_(window), controller_(controller), password_(password) {}

  void Command2Click();
  // Whether to ask for the password; when the setting cannot be used, the
  // notice says why instead and nothing is to be asked.
  bool Begin();
  // The trace for the right password, the beep for any other entry.
  void Finish(bool match);

 private:
  ExplorerWindow& window_;
  ExplorerController& controller_;
  PasswordCheck& password_;
};

}  // namespace mirelka
