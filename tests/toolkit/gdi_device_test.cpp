// The GDI device's pixels, read back from a DIB section: the same pictures the raster device
// draws, from the platform's own Rectangle, text output and DIB copy.
#include "toolkit/platform/win32/gdi_device.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "tests/toolkit/dib_section.h"
#include "toolkit/bitmap.h"
#include "toolkit/canvas.h"

namespace toolkit {
namespace {

constexpr TColor kPaper = RGB(1, 2, 3);
constexpr TColor kPen = RGB(200, 0, 0);
constexpr TColor kFill = RGB(0, 0, 200);
constexpr TColor kInk = RGB(0, 120, 0);

// A DIB section with a canvas drawing on it through GDI.
struct GdiCanvas {
  GdiCanvas(int width, int height)
      : dib(width, height, kPaper), canvas(std::make_unique<GdiDevice>(dib.Dc())) {}
  DibSection dib;
  TCanvas canvas;
};

// What Rectangle must leave at (x, y): the pen on the outline of the ordered half-open rectangle,
// the brush inside (when solid), the paper elsewhere. GDI's one departure from the raster device:
// a single pixel's outline is a closed path of four lines of no length, which paints nothing.
TColor ExpectedRectanglePixel(const Rect& r, bool solid, int x, int y) {
  if (r.Width() == 1 && r.Height() == 1) return kPaper;
  if (r.Empty() || x < r.left || x >= r.right || y < r.top || y >= r.bottom) return kPaper;
  if (x == r.left || x == r.right - 1 || y == r.top || y == r.bottom - 1) return kPen;
  return solid ? kFill : kPaper;
}

struct RectangleCase {
  const char* name;
  int x1, y1, x2, y2;
  bool solid;
};

class GdiRectangleTest : public testing::TestWithParam<RectangleCase> {};

TEST_P(GdiRectangleTest, PaintsOutlineWithPenAndInsideWithBrush) {
  const RectangleCase& c = GetParam();
  GdiCanvas g(12, 10);
  g.canvas.Pen.Color = kPen;
  g.canvas.Brush.SetColor(kFill);
  if (!c.solid) g.canvas.Brush.SetStyle(bsClear);
  g.canvas.Rectangle(c.x1, c.y1, c.x2, c.y2);

  const Rect ordered = OrderedRect(c.x1, c.y1, c.x2, c.y2);
  for (int y = 0; y < g.dib.Height(); ++y) {
    for (int x = 0; x < g.dib.Width(); ++x) {
      ASSERT_EQ(g.dib.At(x, y), ExpectedRectanglePixel(ordered, c.solid, x, y))
          << "at " << x << "," << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, GdiRectangleTest,
                         testing::Values(RectangleCase{"Normal", 2, 3, 8, 7, true},
                                         RectangleCase{"Reversed", 8, 7, 2, 3, true},
                                         RectangleCase{"ClearBrush", 2, 3, 8, 7, false},
                                         RectangleCase{"OnePixel", 4, 4, 5, 5, true},
                                         RectangleCase{"OneColumn", 4, 2, 5, 8, true},
                                         RectangleCase{"OneRow", 1, 5, 9, 6, true},
                                         RectangleCase{"TwoPixels", 4, 4, 6, 6, true},
                                         RectangleCase{"ThreePixels", 4, 4, 7, 7, true},
                                         RectangleCase{"ZeroWidth", 4, 2, 4, 8, true},
                                         RectangleCase{"ZeroHeight", 1, 5, 9, 5, true},
                                         RectangleCase{"ClippedTopLeft", -3, -2, 4, 5, true},
                                         RectangleCase{"ClippedBottomRight", 6, 5, 20, 30, true},
                                         RectangleCase{"CoversSurface", -1, -1, 13, 11, true},
                                         RectangleCase{"OutsideSurface", 20, 20, 30, 30, true}),
                         [](const testing::TestParamInfo<RectangleCase>& p) {
                           return p.param.name;
                         });

TBitmap NumberedPicture(int width, int height) {
  TBitmap picture(Edition::Five);
  picture.Pixels().Reset(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) picture.Pixels().Row(y)[x] = RGB(x, y, 99);
  }
  return picture;
}

struct DrawCase {
  const char* name;
  int x, y;
};

class GdiDrawTest : public testing::TestWithParam<DrawCase> {};

TEST_P(GdiDrawTest, CopiesThePictureAtNaturalSizeTopRowFirstAndClips) {
  const DrawCase& c = GetParam();
  GdiCanvas g(8, 6);
  g.canvas.Draw(c.x, c.y, NumberedPicture(5, 4));
  for (int y = 0; y < g.dib.Height(); ++y) {
    for (int x = 0; x < g.dib.Width(); ++x) {
      const int px = x - c.x;
      const int py = y - c.y;
      const bool inside = px >= 0 && px < 5 && py >= 0 && py < 4;
      ASSERT_EQ(g.dib.At(x, y), inside ? RGB(px, py, 99) : kPaper) << x << "," << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, GdiDrawTest,
                         testing::Values(DrawCase{"Inside", 1, 1}, DrawCase{"NegativeX", -2, 1},
                                         DrawCase{"NegativeY", 1, -2},
                                         DrawCase{"NegativeBoth", -3, -2},
                                         DrawCase{"PastRightBottom", 6, 4},
                                         DrawCase{"FarOutside", 100, -100}),
                         [](const testing::TestParamInfo<DrawCase>& p) { return p.param.name; });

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
  g.canvas.Brush.SetStyle(bsClear);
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
  g.canvas.Brush.SetColor(kFill);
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

TEST(GdiTextTest, CellIsElevenPixelCharactersOnOneLine) {
  GdiCanvas g(10, 10);
  const TSize cell = g.canvas.TextExtent("qo");
  EXPECT_GE(cell.cy, 12);
  EXPECT_LE(cell.cy, 14);
  EXPECT_GT(cell.cx, 8);
  EXPECT_LT(cell.cx, 20);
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
  EXPECT_GT(large.cy, small.cy + 8);
  g.canvas.Font.Height = -11;
  EXPECT_EQ(g.canvas.TextExtent("qo"), small);
}

}  // namespace
}  // namespace toolkit
