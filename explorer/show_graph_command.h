#pragma once

#include <string_view>

#include "curves/translatable.h"
#include "explorer/explorer_controller.h"
#include "explorer/explorer_window.h"

namespace mirelka {

inline constexpr Text passwordPromptTitle = MIRELKA_TEXT("Explorer", "パスワードの入力");
inline constexpr Text passwordPromptMessage = MIRELKA_TEXT("Explorer", "パスワードを入力して下さい｡");
// The title of the notice the show-graph button gives when the setting cannot be used.
inline constexpr Text brokenSettingTitle = MIRELKA_TEXT("Explorer", "パスワードの設定");

// The show-graph button: traces the selected curve once the password is given.
// A click is Begin, the window's own prompt (passwordPromptTitle and
// passwordPromptMessage) and its check of the entry, however long they take,
// and Finish with the check's verdict.
class ShowGraphCommand {
 public:
  ShowGraphCommand(ExplorerWindow& window, ExplorerController& controller)
      : window_(window), controller_(controller) {}

  // Whether to ask for the password; when the setting cannot be used (`fault`
  // says why, empty when it can), the notice says so instead and nothing is
  // to be asked.
  bool Begin(std::string_view fault);
  // The trace for the right password, the beep for any other entry.
  void Finish(bool match);

 private:
  ExplorerWindow& window_;
  ExplorerController& controller_;
};

}  // namespace mirelka
