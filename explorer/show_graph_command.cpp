#include "explorer/show_graph_command.h"

#include <sodium.h>

#include <string>

namespace mirelka {

void ShowGraphCommand::Command2Click() {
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
