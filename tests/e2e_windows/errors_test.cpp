// A photograph that can't be read: the run stops at the fill, the error box owned by the form
// says why in the program's own words, Return closes it, and Start works again. The box's text
// is read as a screen reader reads it, from the box's controls: Wine leaves the part of a box that
// overlaps another window of the program unpainted.

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <functional>

#include "tests/e2e/evidence.h"
#include "tests/e2e/montage_picture.h"
#include "tests/e2e/x_text.h"
#include "tests/e2e_windows/wine_fixture.h"
#include "tests/e2e_windows/wine_session.h"

namespace e2e {
namespace {

// Where Wine paints a box, the error icon's red shows.
bool ShowsErrorIcon(const toolkit::Pixmap& box) {
  for (int y = 0; y < box.Height(); ++y) {
    for (int x = 0; x < box.Width(); ++x) {
      const toolkit::TColor c = box.At(x, y);
      if (toolkit::GetRValue(c) >= 180 && toolkit::GetGValue(c) <= 80 &&
          toolkit::GetBValue(c) <= 80) {
        return true;
      }
    }
  }
  return false;
}

// ERROR_FILE_NOT_FOUND, which opening a missing file leaves.
constexpr int kFileNotFound = 2;

struct Case {
  std::string program;
  Photo photo;
  // The text the box must show, given the session and the system's words for kFileNotFound.
  std::function<std::string(const WineSession&, const std::string&)> message;
  std::string name;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// The system's reason loses its closing punctuation and gains the message's own full stop.
std::string Sentence(std::string reason) {
  while (!reason.empty() &&
         (reason.back() == '.' || std::isspace(static_cast<unsigned char>(reason.back())))) {
    reason.pop_back();
  }
  return reason + ".";
}

class ErrorBox : public OnWineScreen<::testing::TestWithParam<Case>> {
 protected:
  // Return on the box. Without a window manager Wine may spend the first key on making the new
  // box active, so a box still up after a while gets a second one. The while is long: with no
  // manager to confirm it, Wine waits two seconds for a closed window to be withdrawn.
  bool CloseWithReturn(Window box) {
    for (int attempt = 0; attempt < 2; ++attempt) {
      desktop().Focus(box);
      desktop().PressKey(XK_Return);
      if (WaitUntil([&] { return !desktop().Viewable(box); }, 3s)) return true;
    }
    return false;
  }
};

TEST_P(ErrorBox, SaysWhyInABoxTitledAfterTheProgramAndStartWorksAgain) {
  const Case& c = GetParam();
  WineSession s(desktop(), wine(), c.program, c.photo);
  const std::string title = c.program;  // the program file's name, cut at its first full stop
  const std::string reason = wine().Read("error", std::to_string(kFileNotFound)).value_or("");
  const std::string expected = c.message(s, reason);

  for (int press = 1; press <= 2; ++press) {
    SCOPED_TRACE("press " + std::to_string(press));
    s.ClickStart();
    const auto reading = s.ReadBox(title);
    // Without a box, whether the form shows the fill tells a click that started no run from a run
    // that showed no box, and whether X shows one a box Windows has from one the reader, on
    // another desktop, could not see; the capture is made only then.
    ASSERT_TRUE(reading) << "no box titled " << title << " for Windows; X shows "
                         << (desktop().FindWindow(c.program + ".exe", title) ? "one" : "none")
                         << "; the form: " << Shot("form without a box", s.CaptureClient()).Saved();
    EXPECT_EQ(reading->text, expected);
    EXPECT_EQ(reading->owner, kCaption) << "the box is not the form's";
    EXPECT_TRUE(reading->icon);
    EXPECT_EQ(reading->buttons, std::vector<std::string>{"OK"});

    const auto box = desktop().WaitForWindow(c.program + ".exe", title, 10s);
    ASSERT_TRUE(box) << "X shows no window titled " << title;
    EXPECT_EQ(DecodedText(desktop().Raw(), *box, "WM_NAME"), title);
    // Under openbox Wine at times loses the box's first painting once it is mapped: its Expose
    // is handled, yet nothing reaches the screen until the next one (seen under load, the box's
    // focus request lost with it). The server exposes the whole box, as uncovering it would, so
    // that the judgement is of what Wine paints when asked rather than of that race.
    const toolkit::Rect on_screen = desktop().ClientRect(*box);
    desktop().ExposeArea(*box, {0, 0, on_screen.Width(), on_screen.Height()});
    EXPECT_TRUE(SeenWithin(
        5s, "error box", [&] { return desktop().Capture(desktop().ClientRect(*box)); },
        ShowsErrorIcon))
        << "the box shows no error icon";
    // The fill was drawn before the photograph was asked for (the box sits mid-screen, lower).
    const Shot form("form", s.CaptureClient());
    EXPECT_TRUE(form.Holds(form.At(form.Width() / 2, 5) == kFill)) << "no fill above the box";

    ASSERT_TRUE(CloseWithReturn(*box)) << "Return did not close the box";
    EXPECT_TRUE(s.WaitUntilAnswering(10s));
    EXPECT_TRUE(s.Process().Running());
  }
}

INSTANTIATE_TEST_SUITE_P(
    BothPrograms, ErrorBox,
    ::testing::Values(Case{"vorlenta5", Photo::Missing,
                           [](const WineSession& s, const std::string& reason) {
                             return "Impossible d'ouvrir le fichier \"" +
                                    Wine::WindowsPath(s.Folder() / "Quarvelinoth.bmp") + "\". " +
                                    Sentence(reason);
                           },
                           "vorlenta5_missing"},
                      Case{"vorlenta5", Photo::NotABitmap,
                           [](const WineSession&, const std::string&) {
                             return std::string("Image de bitmap non valide.");
                           },
                           "vorlenta5_invalid"},
                      Case{"vorlenta4", Photo::Missing,
                           [](const WineSession&, const std::string&) {
                             return std::string("Impossible d'ouvrir le fichier Quarvelinoth.bmp.");
                           },
                           "vorlenta4_missing"},
                      Case{"vorlenta4", Photo::NotABitmap,
                           [](const WineSession&, const std::string&) {
                             return std::string("Image bitmap incorrecte.");
                           },
                           "vorlenta4_invalid"}),
    [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace e2e
