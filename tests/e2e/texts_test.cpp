// Texts as the X server and other programs see them: the window's names in every property a
// window list or manager may read, and Start's caption drawn in the form's font, as the corner text
// of a run is.

#include <gtest/gtest.h>
// Xlib's macros must come after gtest's names.
#include <X11/Xutil.h>

#include "tests/e2e/evidence.h"
#include "tests/e2e/program_session.h"
#include "tests/e2e/screen.h"
#include "tests/e2e/x_text.h"
#include "toolkit/platform/x11/font_face.h"
#include "toolkit/platform/x11/surface.h"

namespace e2e {
namespace {

constexpr toolkit::TColor kInk = toolkit::RGB(0, 0, 0);

class Texts : public ::testing::TestWithParam<std::string> {
 protected:
  Desktop& desktop() { return TheScreen(XServer::Manager::Absent).desktop; }
  std::string display() { return TheScreen(XServer::Manager::Absent).server.DisplayName(); }
};

TEST_P(Texts, EveryNameOfTheWindowIsTheCaption) {
  ProgramSession s(desktop(), display(), GetParam(), Photo::Sample);
  for (const char* property : {"WM_NAME", "WM_ICON_NAME", "_NET_WM_NAME", "_NET_WM_ICON_NAME"}) {
    EXPECT_EQ(DecodedText(desktop().Raw(), s.MainWindow(), property), kCaption) << property;
  }
}

// The pixels the form's font, 1-bit as the corner text is drawn, sets for `text`, cropped to them.
toolkit::Pixmap InkOf(const std::string& text) {
  toolkit::FontFace face("MS Sans Serif", -11);
  const toolkit::TSize cell = face.Extent(text);
  const int pad = 4;  // room for glyphs that reach out of their cell
  toolkit::Surface surface(cell.cx + 2 * pad, cell.cy + 2 * pad, toolkit::RGB(255, 255, 255));
  face.Draw(surface, pad, pad, text, kInk);
  toolkit::Rect ink{surface.Width(), surface.Height(), 0, 0};
  for (int y = 0; y < surface.Height(); ++y) {
    for (int x = 0; x < surface.Width(); ++x) {
      if (surface.At(x, y) != kInk) continue;
      ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1),
             std::max(ink.bottom, y + 1)};
    }
  }
  toolkit::Pixmap out(ink.Width(), ink.Height());
  for (int y = 0; y < ink.Height(); ++y) {
    for (int x = 0; x < ink.Width(); ++x) out.Row(y)[x] = surface.At(ink.left + x, ink.top + y);
  }
  return out;
}

// Whether `seen` holds exactly the ink of `expected` somewhere, with a row and column of no ink
// around it: anti-aliased or other glyphs leave other pixels at the text colour.
bool HoldsInk(const toolkit::Pixmap& seen, const toolkit::Pixmap& expected) {
  for (int oy = 1; oy + expected.Height() < seen.Height(); ++oy) {
    for (int ox = 1; ox + expected.Width() < seen.Width(); ++ox) {
      bool same = true;
      for (int y = -1; same && y <= expected.Height(); ++y) {
        for (int x = -1; same && x <= expected.Width(); ++x) {
          const bool inside = x >= 0 && y >= 0 && x < expected.Width() && y < expected.Height();
          const bool want = inside && expected.At(x, y) == kInk;
          same = (seen.At(ox + x, oy + y) == kInk) == want;
        }
      }
      if (same) return true;
    }
  }
  return false;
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
