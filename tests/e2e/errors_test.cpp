// A photograph that can't be read: the run stops, the standard error report shows, and once it is
// closed the program goes on as before.

#include <gtest/gtest.h>
// Xlib's macros must come after gtest's names.
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <unistd.h>

#include <cstdlib>

#include "tests/e2e/evidence.h"
#include "tests/e2e/montage_picture.h"
#include "tests/e2e/program_session.h"
#include "tests/e2e/screen_fixture.h"
#include "tests/e2e/x_text.h"

namespace e2e {
namespace {

struct Case {
  std::string program;
  Photo photo;
  unsigned long close_key;
  std::string name;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class ErrorReport : public OnScreen<::testing::TestWithParam<Case>> {};

// The report's text is dark on the face colour, above the OK button, which takes the bottom 36
// rows of the box. Dark, not black: a smoothed font leaves few pixels at the text colour itself;
// the icon's red is no ink either.
bool IsInk(toolkit::TColor c) {
  return std::max({toolkit::GetRValue(c), toolkit::GetGValue(c), toolkit::GetBValue(c)}) < 128;
}
constexpr int kBelowText = 36;
// The screen the tests' X server shows.
constexpr toolkit::Rect kScreen{0, 0, 1280, 1024};

// The text's pixels: where they are and how many.
struct Ink {
  toolkit::Rect bounds{1 << 20, 1 << 20, 0, 0};
  int pixels = 0;
};

Ink InkOfText(const toolkit::Pixmap& box) {
  Ink ink;
  for (int y = 0; y < box.Height() - kBelowText; ++y) {
    for (int x = 0; x < box.Width(); ++x) {
      if (!IsInk(box.At(x, y))) continue;
      ++ink.pixels;
      ink.bounds = {std::min(ink.bounds.left, x), std::min(ink.bounds.top, y),
                    std::max(ink.bounds.right, x + 1), std::max(ink.bounds.bottom, y + 1)};
    }
  }
  return ink;
}

// The error icon's red disc, in a capture of the box.
bool ShowsErrorIcon(const toolkit::Pixmap& box) {
  return Shows(box, {0, 0, box.Width(), box.Height()}, toolkit::RGB(204, 0, 0));
}

::testing::AssertionResult ErrorIconWithin(Desktop& desktop, Window box,
                                           std::chrono::milliseconds limit) {
  return SeenWithin(
      limit, "error box", [&] { return desktop.Capture(desktop.ClientRect(box)); }, ShowsErrorIcon);
}

TEST_P(ErrorReport, ShowsTheBoxCaptionedWithTheTitleAndTheProgramGoesOn) {
  const Case& c = GetParam();
  ProgramSession s(desktop(), display(), c.program, c.photo);
  const std::string title = c.program;  // the program file's name, cut at its first full stop

  for (int press = 1; press <= 2; ++press) {
    SCOPED_TRACE("press " + std::to_string(press));
    s.ClickStart();
    const auto box = desktop().WaitForWindow(c.program, title, 10s);
    ASSERT_TRUE(box) << "no error box";
    EXPECT_TRUE(ErrorIconWithin(desktop(), *box, 5s));
    for (const char* name : {"WM_NAME", "WM_ICON_NAME", "_NET_WM_NAME", "_NET_WM_ICON_NAME"}) {
      EXPECT_EQ(DecodedText(desktop().Raw(), *box, name), title) << name;
    }
    // The fill was drawn before the photograph was asked for (the box sits mid-screen, lower).
    const Shot form("form", s.CaptureClient());
    EXPECT_TRUE(form.Holds(form.At(form.Width() / 2, 5) == kFill)) << "no fill above the box";

    desktop().Focus(*box);
    desktop().PressKey(c.close_key);
    EXPECT_TRUE(WaitUntil([&] { return !desktop().FindWindow(c.program, title); }, 10s))
        << "the box did not close";
    EXPECT_TRUE(s.WaitUntilAnswering(10s));
    EXPECT_TRUE(s.Process().Running());
  }
}

INSTANTIATE_TEST_SUITE_P(
    BothPrograms, ErrorReport,
    ::testing::Values(Case{"vorlenta5", Photo::Missing, XK_Return, "vorlenta5_missing"},
                      Case{"vorlenta5", Photo::NotABitmap, XK_space, "vorlenta5_invalid"},
                      Case{"vorlenta4", Photo::Missing, XK_Escape, "vorlenta4_missing"},
                      Case{"vorlenta4", Photo::NotABitmap, XK_Return, "vorlenta4_invalid"}),
    [](const auto& test) { return test.param.name; });

// Opens the error report of vorlenta5, whose message names the photograph's full path, run in
// `folder`, and returns what its box shows.
toolkit::Pixmap ReportFor(Desktop& desktop, const std::string& display,
                          const std::filesystem::path& folder) {
  ProgramSession s(desktop, display, "vorlenta5", Photo::Missing,
                   Launch{.folder = folder, .presenting = Presenting::SharedMemory});
  s.ClickStart();
  const auto box = desktop.WaitForWindow("vorlenta5", "vorlenta5", 10s);
  if (!box) return {};
  WaitUntil([&] { return ShowsErrorIcon(desktop.Capture(desktop.ClientRect(*box))); }, 5s);
  WaitUntil([&] { return InkOfText(desktop.Capture(desktop.ClientRect(*box))).pixels > 0; }, 5s);
  const toolkit::Pixmap seen = desktop.Capture(Intersect(desktop.ClientRect(*box), kScreen));
  desktop.Focus(*box);
  desktop.PressKey(XK_Escape);
  WaitUntil([&] { return !desktop.FindWindow("vorlenta5", "vorlenta5"); }, 10s);
  return seen;
}

struct PathCase {
  std::string name;
  int segments;  // long folder names below the one that holds the "@"
};

void PrintTo(const PathCase& c, std::ostream* out) { *out << c.name; }

class ReportedPath : public OnScreen<::testing::TestWithParam<PathCase>> {};

// A message is data: an "@" is a character like any other, and a path with no space to wrap at
// widens the box up to the screen, then goes on on the next line; no character is lost.
TEST_P(ReportedPath, IsShownWholeWhateverItsCharactersAndLength) {
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("vorlenta-e2e-at-" + std::to_string(getpid()));
  std::string below;
  for (int i = 0; i < GetParam().segments; ++i) {
    below +=
        "/a_folder_name_long_enough_to_need_a_wider_box_than_the_usual_one_" + std::to_string(i);
  }
  // The same path with "_" for "@": both texts hold the same characters but one.
  const Shot at("with @", ReportFor(desktop(), display(), root.string() + "/photos@home" + below));
  const Shot underscore("with _",
                        ReportFor(desktop(), display(), root.string() + "/photos_home" + below));
  std::filesystem::remove_all(root);
  ASSERT_GT(at.Width(), 0) << "no report for the folder with an @";
  ASSERT_GT(underscore.Width(), 0) << "no report for the folder with an _";

  const Ink with_at = InkOfText(at);
  const Ink with_underscore = InkOfText(underscore);
  // One glyph's worth of difference, not the text after the "@".
  EXPECT_TRUE(Holds(std::abs(with_at.pixels - with_underscore.pixels) <= 60, {at, underscore}))
      << with_at.pixels << " pixels of ink with @, " << with_underscore.pixels << " with _";
  for (const auto& [which, seen, ink] :
       {std::tuple{"@", &at, with_at}, std::tuple{"_", &underscore, with_underscore}}) {
    SCOPED_TRACE(which);
    // Inside the box's margin, and the whole box on the screen.
    EXPECT_TRUE(seen->Holds(ink.bounds.right <= seen->Width() - 6))
        << "the text reaches the box's right edge";
    EXPECT_TRUE(seen->Holds(ink.bounds.left >= 6)) << "the text starts at " << ink.bounds.left;
    EXPECT_TRUE(seen->Holds(seen->Width() <= kScreen.Width()))
        << "the box is wider than the screen";
  }
}

INSTANTIATE_TEST_SUITE_P(Vorlenta5, ReportedPath,
                         ::testing::Values(PathCase{"short", 0}, PathCase{"wider_than_the_box", 1},
                                           PathCase{"wider_than_the_screen", 3}),
                         [](const auto& test) { return test.param.name; });

class ShortMessage : public OnScreen<::testing::TestWithParam<std::string>> {};

// "Image de bitmap non valide." and "Image bitmap incorrecte." fit well within the box's width.
TEST_P(ShortMessage, StaysOnOneLine) {
  const std::string program = GetParam();
  ProgramSession s(desktop(), display(), program, Photo::NotABitmap);
  s.ClickStart();
  const auto box = desktop().WaitForWindow(program, program, 10s);
  ASSERT_TRUE(box) << "no error box";
  ASSERT_TRUE(ErrorIconWithin(desktop(), *box, 5s));
  const Shot seen("error box", desktop().Capture(desktop().ClientRect(*box)));
  const Ink ink = InkOfText(seen);
  EXPECT_TRUE(seen.Holds(ink.pixels > 0)) << "no text";
  EXPECT_TRUE(seen.Holds(ink.bounds.Height() <= 16)) << "the message was wrapped";
  desktop().Focus(*box);
  desktop().PressKey(XK_Return);
  EXPECT_TRUE(WaitUntil([&] { return !desktop().FindWindow(program, program); }, 10s));
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, ShortMessage, ::testing::Values("vorlenta5", "vorlenta4"));

}  // namespace
}  // namespace e2e
