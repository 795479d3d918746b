#include "explorer/show_graph_command.h"

#include <sodium.h>

#include <string>

namespace mirelka {

void ShowGraphCommand::Command2Click() {
  // A classroom desktop shows nobody the program's standard error, so the
  // teacher reads on screen why the setting cannot be used.
  if (const std::string fault = password_.Fault(); !fault.empty()) {
    window_.ShowNotice(brokenSettingTitle, brokenSettingMessage, fault);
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
