#include "explorer/show_graph_command.h"

#include <gtest/gtest.h>

#include "fakes/fixed_password.h"
#include "fakes/recording_aids.h"
#include "fakes/recording_surface.h"
#include "fakes/recording_window.h"

namespace mirelka {
namespace {

using fakes::FixedPassword;
using fakes::RecordingSurface;
using fakes::RecordingWindow;

struct EntryCase {
  const char* name;
  const char* entry;  // nullptr: the prompt is cancelled
  bool traces;
  friend void PrintTo(const EntryCase& c, std::ostream* out) { *out << c.name; }
};

// The command over a loaded explorer, with what loading did forgotten.
struct Explorer {
  explicit Explorer(PasswordCheck& password) : command(window, controller, password) {
    controller.Load();
    surface.calls.clear();
    window.events.clear();
  }
  RecordingWindow window;
  RecordingSurface surface;
  fakes::RecordingAids aids;
  ExplorerController controller{window, surface, aids};
  ShowGraphCommand command;
};

class ShowGraphTest : public ::testing::TestWithParam<EntryCase> {};

TEST_P(ShowGraphTest, TracesOnlyForTheWholePassword) {
  FixedPassword password;
  Explorer explorer(password);
  auto& [window, surface, aids, controller, command] = explorer;
  if (GetParam().entry) window.answers.push_back(GetParam().entry);

  command.Command2Click();

  ASSERT_EQ(window.prompts.size(), 1u);
  EXPECT_EQ(window.prompts[0], "パスワードの入力|パスワードを入力して下さい｡");
  if (GetParam().traces) {
    EXPECT_EQ(window.beeps, 0);
    EXPECT_EQ(surface.Only(RecordingSurface::Op::Point).size(), 1257u);
  } else {
    EXPECT_EQ(window.events, (std::vector<std::string>{"ask", "beep"}));
    EXPECT_TRUE(surface.calls.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Entries, ShowGraphTest,
                         ::testing::Values(EntryCase{"right", "6.28", true}, EntryCase{"wrong", "6.29", false},
                                           EntryCase{"cancelled", nullptr, false}, EntryCase{"empty", "", false},
                                           EntryCase{"leading_blank", " 6.28", false},
                                           EntryCase{"trailing_blank", "6.28 ", false},
                                           EntryCase{"full_width_digits", "６.２８", false}),
                         [](const auto& test) { return std::string(test.param.name); });

// The teacher is told why, and how to mend it, instead of a beep that explains nothing.
TEST(ShowGraphCommand, SaysOnScreenWhyASettingThatCannotBeUsedTracesNothing) {
  FixedPassword password;
  password.fault = "/etc/mirelka/show-graph-password: Permission denied";
  Explorer explorer(password);
  auto& [window, surface, aids, controller, command] = explorer;

  command.Command2Click();

  EXPECT_EQ(window.events, (std::vector<std::string>{"notice"}));
  ASSERT_EQ(window.notices.size(), 1u);
  const std::string& notice = window.notices[0];
  EXPECT_TRUE(notice.starts_with("パスワードの設定|")) << notice;
  EXPECT_NE(notice.find("/etc/mirelka/show-graph-password: Permission denied"), std::string::npos) << notice;
  EXPECT_NE(notice.find("sudo mirelka --set-password"), std::string::npos) << notice;
  EXPECT_TRUE(surface.calls.empty());
}

// A prompt that answers later takes the steps itself: nothing is asked of the
// window between them, and the verdict alone decides, whatever the check saw.
TEST(ShowGraphCommand, StepsTakenApartAskNothingOfTheWindowAndTraceOnlyOnAMatch) {
  FixedPassword password;
  Explorer explorer(password);
  auto& [window, surface, aids, controller, command] = explorer;

  ASSERT_TRUE(command.Begin());
  EXPECT_TRUE(window.events.empty());
  command.Finish(false);
  EXPECT_EQ(window.events, (std::vector<std::string>{"beep"}));
  EXPECT_TRUE(surface.calls.empty());
  command.Finish(true);
  EXPECT_EQ(window.events, (std::vector<std::string>{"beep"}));
  EXPECT_EQ(surface.Only(RecordingSurface::Op::Point).size(), 1257u);
  EXPECT_EQ(password.last, "") << "the steps never pass an entry to the check";
  EXPECT_TRUE(window.prompts.empty());
}

TEST(ShowGraphCommand, BeginShowsTheNoticeAndAsksNothingForASettingThatCannotBeUsed) {
  FixedPassword password;
  password.fault = "show-graph-password: has no showGraphPassword line";
  Explorer explorer(password);
  auto& [window, surface, aids, controller, command] = explorer;

  EXPECT_FALSE(command.Begin());
  EXPECT_EQ(window.events, (std::vector<std::string>{"notice"}));
  EXPECT_NE(window.notices.at(0).find("has no showGraphPassword line"), std::string::npos);
  EXPECT_TRUE(surface.calls.empty());
}

}  // namespace
}  // namespace mirelka
