// Texts as the X server and other programs see them: the window's names in every property a
// window list or manager may read, and Start's caption drawn in the form's font, as the corner text
// of a run is.

#include <gtest/gtest.h>
// Xlib's macros must come after gtest's names.
#include <X11/Xutil.h>

#include "tests/e2e/evidence.h"
#include "tests/e2e/font_ink.h"
#include "tests/e2e/program_session.h"
#include "tests/e2e/screen_fixture.h"
#include "tests/e2e/x_text.h"

namespace e2e {
namespace {

class Texts : public OnScreen<::testing::TestWithParam<std::string>> {};

TEST_P(Texts, EveryNameOfTheWindowIsTheCaption) {
  ProgramSession s(desktop(), display(), GetParam(), Photo::Sample);
  for (const char* property : {"WM_NAME", "WM_ICON_NAME", "_NET_WM_NAME", "_NET_WM_ICON_NAME"}) {
    EXPECT_EQ(DecodedText(desktop().Raw(), s.MainWindow(), property), kCaption) << property;
  }
}

TEST_P(Texts, StartsCaptionIsDrawnInTheFormsFont) {
  ProgramSession s(desktop(), display(), GetParam(), Photo::Sample);
  const auto children = desktop().Children(s.MainWindow());
  ASSERT_EQ(children.size(), 1u);
  const Shot button("Start", desktop().Capture(desktop().ClientRect(children[0])));
  EXPECT_TRUE(button.Holds(HoldsInk(button, InkOf("Start"))))
      << "Start's caption is not the form's font's rendering of \"Start\"";
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, Texts, ::testing::Values("vorlenta5", "vorlenta4"));

}  // namespace
}  // namespace e2e
