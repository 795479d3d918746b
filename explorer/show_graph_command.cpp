#include "explorer/show_graph_command.h"

#include <sodium.h>

#include <string>

namespace mirelka {

// What a teacher reads when the setting cannot be used: a classroom desktop
// shows nobody the program's standard error.
std::string BrokenSettingMessage(std::string_view fault) {
  return "グラフ表示のパスワードの設定が使えないため、グラフを表示できません。\n\n" + std::string(fault) +
         "\n\n管理者は次のコマンドでパスワードを設定できます。\n  sudo mirelka --set-password";
}

void ShowGraphCommand::Command2Click() {
  if (const std::string fault = password_.Fault(); !fault.empty()) {
    window_.ShowNotice(brokenSettingTitle, BrokenSettingMessage(fault));
    return;
  }
  std::string entry = window_.AskText(passwordPromptTitle, passwordPromptMessage);
  const bool match = password_.Matches(entry);
  sodium_memzero(entry.data(), entry.size());
  if (match) {
    controller_.DrawFunctionGraph();
  } else {
    window_.Beep();
  }
}

}  // namespace mirelka
