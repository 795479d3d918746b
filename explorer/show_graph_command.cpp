#include "explorer/show_graph_command.h"

#include <string.h>

#include <string>

namespace mirelka {

void ShowGraphCommand::Command2Click() {
  if (!Begin()) return;
  std::string entry = window_.AskText(passwordPromptTitle, passwordPromptMessage);
  const bool match = password_.Matches(entry);
  // Unlike a plain memset, never left out as a store nobody reads.
  explicit_bzero(entry.data(), entry.size());
  Finish(match);
}

bool ShowGraphCommand::Begin() {
  // A classroom desktop shows nobody the program's standard error, so the
  // teacher reads on screen why the setting cannot be used.
  if (const std::string fault = password_.Fault(); !fault.empty()) {
    window_.ShowNotice(brokenSettingTitle, brokenSettingMessage, fault);
    return false;
  }
  return true;
}

void ShowGraphCommand::Finish(bool match) {
  if (match) {
    controller_.DrawFunctionGraph();
  } else {
    window_.Beep();
  }
}

}  // namespace mirelka
