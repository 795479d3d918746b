#include "explorer/show_graph_command.h"

namespace mirelka {

bool ShowGraphCommand::Begin(std::string_view fault) {
  // A classroom desktop shows nobody the program's standard error, so the
  // teacher reads on screen why the setting cannot be used.
  if (!fault.empty()) {
    window_.ShowNotice(brokenSettingTitle, controller_.texts().brokenSetting, fault);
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
