// The GDI device's pixels, read back from a DIB section: the same pictures the raster device
// draws, from the platform's own Rectangle, text output and DIB copy.
#include "toolkit/platform/win32/gdi_device.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "tests/toolkit/device_cases.h"
#include "tests/toolkit/dib_section.h"
#include "toolkit/bitmap.h"
#include "toolkit/canvas.h"

namespace toolkit {
namespace {

using namespace device_cases;

constexpr TColor kInk = RGB(0, 120, 0);

// A DIB section with a canvas drawing on it through GDI.
struct GdiCanvas {
  GdiCanvas(int width, int height)
      : dib(width, height, kPaper), canvas(std::make_unique<GdiDevice>(dib.Dc())) {}
  DibSection dib;
  TCanvas canvas;
};

// GDI's one departure from the raster device: a single pixel's outline is a closed path of four
// lines of no length, which paints nothing.
TColor ExpectedGdiRectanglePixel(const Rect& r, bool solid, int x, int y) {
  if (r.Width() == 1 && r.Height() == 1) return kPaper;
  return ExpectedRectanglePixel(r, solid, x, y);
}

class GdiRectangleTest : public testing::TestWithParam<RectangleCase> {};

TEST_P(GdiRectangleTest, PaintsOutlineWithPenAndInsideWithBrush) {
  const RectangleCase& c = GetParam();
  GdiCanvas g(kRectanglePage.cx, kRectanglePage.cy);
  g.canvas.Pen.Color = kPen;
  g.canvas.Brush.Color = kFill;
  if (!c.solid) g.canvas.Brush.Style = bsClear;
  g.canvas.Rectangle(c.x1, c.y1, c.x2, c.y2);

  const Rect ordered = OrderedRect(c.x1, c.y1, c.x2, c.y2);
  for (int y = 0; y < g.dib.Height(); ++y) {
    for (int x = 0; x < g.dib.Width(); ++x) {
      ASSERT_EQ(g.dib.At(x, y), ExpectedGdiRectanglePixel(ordered, c.solid, x, y))
          << "at " << x << "," << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, GdiRectangleTest, testing::ValuesIn(kRectangleCases),
                         CaseName<RectangleCase>);

class GdiDrawTest : public testing::TestWithParam<DrawCase> {};

TEST_P(GdiDrawTest, CopiesThePictureAtNaturalSizeTopRowFirstAndClips) {
  const DrawCase& c = GetParam();
  GdiCanvas g(kDrawPage.cx, kDrawPage.cy);
  g.canvas.Draw(c.x, c.y, NumberedPicture());
  for (int y = 0; y < g.dib.Height(); ++y) {
    for (int x = 0; x < g.dib.Width(); ++x) {
      ASSERT_EQ(g.dib.At(x, y), ExpectedDrawPixel(c, x, y)) << x << "," << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, GdiDrawTest, testing::ValuesIn(kDrawCases), CaseName<DrawCase>);

// How the drawn pixels compare with the text cell the canvas reports for the same text.
struct TextPixels {
  std::vector<TColor> colours;  // every colour other than the paper, once each
  int ink = 0;                  // pixels in the font colour
  int outside_cell = 0;         // pixels other than the paper outside the cell
};

TextPixels Survey(const DibSection& dib, const Rect& cell) {
  TextPixels s;
  for (int y = 0; y < dib.Height(); ++y) {
    for (int x = 0; x < dib.Width(); ++x) {
      const TColor c = dib.At(x, y);
      if (c == kPaper) continue;
      if (c == kInk) ++s.ink;
      if (x < cell.left || x >= cell.right || y < cell.top || y >= cell.bottom) ++s.outside_cell;
      if (std::find(s.colours.begin(), s.colours.end(), c) == s.colours.end()) {
        s.colours.push_back(c);
      }
    }
  }
  return s;
}

TEST(GdiTextTest, ClearBrushPaintsOnlyGlyphsInTheFontColourInsideTheCell) {
  GdiCanvas g(60, 30);
  g.canvas.Pen.Color = kPen;  // the pen must not colour text
  g.canvas.Font.Color = kInk;
  g.canvas.Brush.Style = bsClear;
  g.canvas.TextOut(10, 5, "qo");

  const TSize cell = g.canvas.TextExtent("qo");
  const TextPixels s = Survey(g.dib, {10, 5, 10 + cell.cx, 5 + cell.cy});
  EXPECT_EQ(s.colours, std::vector<TColor>{kInk});
  EXPECT_GT(s.ink, 10);
  EXPECT_LT(s.ink, cell.cx * cell.cy / 2);
  EXPECT_EQ(s.outside_cell, 0);
}

TEST(GdiTextTest, SolidBrushPaintsExactlyTheMeasuredCellBehindTheGlyphs) {
  GdiCanvas g(60, 30);
  g.canvas.Brush.Color = kFill;
  g.canvas.Font.Color = kInk;
  g.canvas.TextOut(10, 5, "qo");

  const TSize cell = g.canvas.TextExtent("qo");
  int fill = 0;
  for (int y = 0; y < g.dib.Height(); ++y) {
    for (int x = 0; x < g.dib.Width(); ++x) fill += g.dib.At(x, y) == kFill;
  }
  const TextPixels s = Survey(g.dib, {10, 5, 10 + cell.cx, 5 + cell.cy});
  EXPECT_EQ(s.outside_cell, 0);
  EXPECT_GT(s.ink, 10);
  // Every pixel of the cell is painted, either brush or glyph: the extent is what was drawn.
  EXPECT_EQ(fill + s.ink, cell.cx * cell.cy);
}

// The form's font, "MS Sans Serif" at 8 points (-11 at 96 dpi), is a bitmap face on Windows: its
// 13-pixel strike, "q" and "o" 6 pixels wide each. Any outline face standing in for it (the host's
// sans-serif under a Wine that lacks it) has another cell, and drawn smoothed, other colours.
TEST(GdiTextTest, TheFormsFontIsTheThirteenPixelBitmapFace) {
  GdiCanvas g(10, 10);
  const TSize cell = g.canvas.TextExtent("qo");
  EXPECT_EQ(cell.cx, 12);
  EXPECT_EQ(cell.cy, 13);
}

TEST(GdiTextTest, TextIsReadAsUtf8) {
  GdiCanvas g(10, 10);
  // "é" is one character, its two UTF-8 bytes read as Latin-1 would be two.
  EXPECT_EQ(g.canvas.TextExtent("\xC3\xA9").cy, g.canvas.TextExtent("e").cy);
  EXPECT_LT(g.canvas.TextExtent("\xC3\xA9").cx, g.canvas.TextExtent("\xC3\x83\xC2\xA9").cx);
  EXPECT_GT(g.canvas.TextExtent("\xC3\xA9").cx, 0);
}

TEST(GdiTextTest, AFontOfAnotherHeightIsMadeAnew) {
  GdiCanvas g(10, 10);
  const TSize small = g.canvas.TextExtent("qo");
  g.canvas.Font.Height = -22;
  const TSize large = g.canvas.TextExtent("qo");
  // A bitmap face has only its strikes: the nearest to 22 pixels may fall well short of them.
  EXPECT_GT(large.cy, small.cy);
  g.canvas.Font.Height = -11;
  EXPECT_EQ(g.canvas.TextExtent("qo"), small);
}

}  // namespace
}  // namespace toolkit
