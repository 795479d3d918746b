#include "desktop/show_graph_prompt.h"

#include <string.h>

#include <string>

#include "desktop/main_window.h"
#include "desktop/password_setting.h"
#include "explorer/show_graph_command.h"

namespace mirelka {

void ShowGraphPrompt::Click() {
  if (!command_.Begin(password_.Fault())) return;
  std::string entry = window_.AskText(passwordPromptTitle, passwordPromptMessage);
  const bool match = password_.Matches(entry);
  // Unlike a plain memset, never left out as a store nobody reads.
  explicit_bzero(entry.data(), entry.size());
  command_.Finish(match);
}

}  // namespace mirelka
