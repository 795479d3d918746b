#include <gtest/gtest.h>

#include <QAccessible>
#include <QGroupBox>
#include <QTest>

#include "desktop/main_window.h"
#include "desktop/translations.h"
#include "explorer/language.h"
#include "explorer/language_table.h"
#include "window_driver.h"

namespace mirelka {
namespace {

// This build's languages hold a fixture, "la", added as a volunteer adds a
// language: a mirelka_la.ts beside the real translations, nothing else.
TEST(FixtureLanguage, IsOneOfTheProgramsLanguagesByItsFileAlone) {
  EXPECT_EQ(LanguageNamed("la", BuiltLanguages()), "la");
  EXPECT_EQ(LanguageChoice(BuiltLanguages()), "ja, en or la");
  EXPECT_EQ(DesktopLanguage("la_VA.UTF-8", {"la-VA", "la", "en"}, BuiltLanguages()), "la");
  EXPECT_EQ(PreferredLanguage({"fr", "la"}, BuiltLanguages()), "la");
  EXPECT_EQ(DesktopLanguage("C.UTF-8", {"la"}, BuiltLanguages()), "ja") << "the C locale is the original";
}

// The window shows and speaks what the file translates, and the original
// where it is silent.
TEST(FixtureLanguage, TheWindowShowsAndSpeaksIt) {
  const Translations fixture("la");
  fakes::WindowDriver driver;
  MainWindow& window = driver.window();
  window.show();
  const auto frame = [&](const char* name) { return window.findChild<QGroupBox*>(QString::fromLatin1(name)); };
  ASSERT_TRUE(QTest::qWaitFor([&] { return !frame("Frame2")->title().isEmpty(); }));
  EXPECT_EQ(frame("Frame2")->title(), "Cartesiana");
  EXPECT_EQ(frame("Frame4")->title(), "式の値");

  QAccessible::setActive(true);
  driver.Move(0.6, -0.8);
  driver.Show();
  EXPECT_EQ(frame("Frame2")->accessibleDescription().toStdString(), "x 0.60 et y 0.80");
  EXPECT_EQ(frame("Frame4")->accessibleDescription().toStdString(), "左辺 1.00、右辺 1.00、曲線上");
  QAccessible::setActive(false);
}

}  // namespace
}  // namespace mirelka
