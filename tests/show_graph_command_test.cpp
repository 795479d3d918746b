#include "explorer/show_graph_command.h"

#include <gtest/gtest.h>

#include "fakes/recording_aids.h"
#include "fakes/recording_surface.h"
#include "fakes/recording_window.h"

namespace mirelka {
namespace {

using fakes::RecordingSurface;
using fakes::RecordingWindow;

// The command over a loaded explorer, with what loading did forgotten.
struct Explorer {
  Explorer() {
    controller.Load();
    surface.calls.clear();
    window.events.clear();
  }
  RecordingWindow window;
  RecordingSurface surface;
  fakes::RecordingAids aids;
  ExplorerController controller{window, surface, aids};
  ShowGraphCommand command{window, controller};
};

// Whatever the prompt and the check took, the verdict alone decides, and
// nothing is asked of the window between the steps.
TEST(ShowGraphCommand, TracesOnlyOnAMatchAndBeepsOtherwise) {
  Explorer explorer;
  auto& [window, surface, aids, controller, command] = explorer;

  ASSERT_TRUE(command.Begin(""));
  EXPECT_TRUE(window.events.empty());
  command.Finish(false);
  EXPECT_EQ(window.events, (std::vector<std::string>{"beep"}));
  EXPECT_TRUE(surface.calls.empty());
  EXPECT_TRUE(aids.said.empty());
  command.Finish(true);
  EXPECT_EQ(window.events, (std::vector<std::string>{"beep"}));
  EXPECT_EQ(surface.Only(RecordingSurface::Op::Point).size(), 1257u);
  EXPECT_EQ(aids.said, (std::vector<std::string>{"曲線を描きました"})) << "the right password is heard as the wrong one is";
}

// The teacher is told why, and how to mend it, instead of a beep that explains nothing.
TEST(ShowGraphCommand, SaysOnScreenWhyASettingThatCannotBeUsedAndAsksNothing) {
  Explorer explorer;
  auto& [window, surface, aids, controller, command] = explorer;

  EXPECT_FALSE(command.Begin("/etc/mirelka/show-graph-password: Permission denied"));

  EXPECT_EQ(window.events, (std::vector<std::string>{"notice"}));
  ASSERT_EQ(window.notices.size(), 1u);
  const std::string& notice = window.notices[0];
  EXPECT_TRUE(notice.starts_with("パスワードの設定|")) << notice;
  EXPECT_NE(notice.find("/etc/mirelka/show-graph-password: Permission denied"), std::string::npos) << notice;
  EXPECT_NE(notice.find("sudo mirelka --set-password"), std::string::npos) << notice;
  EXPECT_TRUE(surface.calls.empty());
}

// Each window words its help and this notice for itself (its keys, where its
// password is set); the explorer shows the words it was given.
TEST(ShowGraphCommand, TheNoticeAndTheHelpAreTheWindowsOwnWords) {
  RecordingWindow window;
  RecordingSurface surface;
  fakes::RecordingAids aids;
  const WindowTexts own{MIRELKA_TEXT("Test", "keys of its own, version %1"), MIRELKA_TEXT("Test", "%1: its own file")};
  ExplorerController controller{window, surface, aids, own};
  ShowGraphCommand command{window, controller};
  controller.Load();
  controller.HelpRequested();
  EXPECT_EQ(aids.helps, (std::vector<std::string>{"Mirelka について|keys of its own, version %1"}));
  EXPECT_FALSE(command.Begin("show-graph-password: HTTP 404"));
  EXPECT_EQ(window.notices, (std::vector<std::string>{"パスワードの設定|show-graph-password: HTTP 404: its own file"}));
}

}  // namespace
}  // namespace mirelka
