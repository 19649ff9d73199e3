#include "toolkit/canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "toolkit/bitmap.h"
#include "toolkit/surface.h"

namespace toolkit {
namespace {

constexpr TColor kPaper = RGB(1, 2, 3);
constexpr TColor kPen = RGB(200, 0, 0);
constexpr TColor kFill = RGB(0, 0, 200);

// What Rectangle must leave at (x, y): the pen on the outline of the ordered half-open rectangle,
// the brush inside (when solid), the paper elsewhere.
TColor ExpectedRectanglePixel(const Rect& r, bool solid, int x, int y) {
  if (r.Empty() || x < r.left || x >= r.right || y < r.top || y >= r.bottom) return kPaper;
  if (x == r.left || x == r.right - 1 || y == r.top || y == r.bottom - 1) return kPen;
  return solid ? kFill : kPaper;
}

struct RectangleCase {
  const char* name;
  int x1, y1, x2, y2;
  bool solid;
};

class RectangleTest : public testing::TestWithParam<RectangleCase> {};

TEST_P(RectangleTest, PaintsOutlineWithPenAndInsideWithBrush) {
  const RectangleCase& c = GetParam();
  Surface surface(12, 10, kPaper);
  TCanvas canvas(surface);
  canvas.Pen.Color = kPen;
  canvas.Brush.SetColor(kFill);
  if (!c.solid) canvas.Brush.SetStyle(bsClear);
  canvas.Rectangle(c.x1, c.y1, c.x2, c.y2);

  const Rect ordered = OrderedRect(c.x1, c.y1, c.x2, c.y2);
  for (int y = 0; y < surface.Height(); ++y) {
    for (int x = 0; x < surface.Width(); ++x) {
      ASSERT_EQ(surface.At(x, y), ExpectedRectanglePixel(ordered, c.solid, x, y))
          << "at " << x << "," << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, RectangleTest,
                         testing::Values(RectangleCase{"Normal", 2, 3, 8, 7, true},
                                         RectangleCase{"Reversed", 8, 7, 2, 3, true},
                                         RectangleCase{"ReversedX", 8, 3, 2, 7, true},
                                         RectangleCase{"ClearBrush", 2, 3, 8, 7, false},
                                         RectangleCase{"OnePixel", 4, 4, 5, 5, true},
                                         RectangleCase{"ZeroWidth", 4, 2, 4, 8, true},
                                         RectangleCase{"ZeroHeight", 1, 5, 9, 5, true},
                                         RectangleCase{"ClippedTopLeft", -3, -2, 4, 5, true},
                                         RectangleCase{"ClippedBottomRight", 6, 5, 20, 30, true},
                                         RectangleCase{"CoversSurface", -1, -1, 13, 11, true},
                                         RectangleCase{"OutsideSurface", 20, 20, 30, 30, true},
                                         RectangleCase{"NegativeOutside", -9, -9, -2, -2, true}),
                         [](const testing::TestParamInfo<RectangleCase>& p) {
                           return p.param.name;
                         });

// Every pixel of the surface that differs from the paper.
std::vector<TColor> ChangedColours(const Surface& surface, int* count) {
  std::vector<TColor> colours;
  *count = 0;
  for (int y = 0; y < surface.Height(); ++y) {
    for (int x = 0; x < surface.Width(); ++x) {
      if (surface.At(x, y) == kPaper) continue;
      ++*count;
      if (std::find(colours.begin(), colours.end(), surface.At(x, y)) == colours.end()) {
        colours.push_back(surface.At(x, y));
      }
    }
  }
  return colours;
}

TEST(TextOutTest, ClearBrushPaintsOnlyGlyphsInTheFontColour) {
  Surface surface(60, 30, kPaper);
  TCanvas canvas(surface);
  canvas.Pen.Color = kPen;  // the pen must not colour text
  canvas.Brush.SetStyle(bsClear);
  canvas.TextOut(10, 5, "qo");

  int changed = 0;
  EXPECT_EQ(ChangedColours(surface, &changed), std::vector<TColor>{clWindowText});
  const TSize cell = canvas.TextExtent("qo");
  EXPECT_GT(changed, 10);
  EXPECT_LT(changed, cell.cx * cell.cy / 2);
  // The cell's top-left corner is at (10, 5): glyphs sit inside the cell.
  for (int y = 0; y < surface.Height(); ++y) {
    for (int x = 0; x < surface.Width(); ++x) {
      if (surface.At(x, y) == kPaper) continue;
      EXPECT_TRUE(x >= 10 && x < 10 + cell.cx && y >= 5 && y < 5 + cell.cy) << x << "," << y;
    }
  }
}

TEST(TextOutTest, SolidBrushFillsTheTextCellFirst) {
  Surface surface(60, 30, kPaper);
  TCanvas canvas(surface);
  canvas.Brush.SetColor(kFill);
  canvas.Font.Color = kPen;
  canvas.TextOut(10, 5, "qo");

  const TSize cell = canvas.TextExtent("qo");
  int glyph_pixels = 0;
  for (int y = 0; y < surface.Height(); ++y) {
    for (int x = 0; x < surface.Width(); ++x) {
      const bool in_cell = x >= 10 && x < 10 + cell.cx && y >= 5 && y < 5 + cell.cy;
      if (!in_cell) {
        EXPECT_EQ(surface.At(x, y), kPaper) << x << "," << y;
      } else if (surface.At(x, y) == kPen) {
        ++glyph_pixels;
      } else {
        EXPECT_EQ(surface.At(x, y), kFill) << x << "," << y;
      }
    }
  }
  EXPECT_GT(glyph_pixels, 10);
}

TEST(TextOutTest, CellIsElevenPixelCharactersOnOneLine) {
  Surface surface(10, 10, kPaper);
  TCanvas canvas(surface);
  const TSize cell = canvas.TextExtent("qo");
  // An 11-pixel character height gives a cell of about 13 pixels, like the form's TextHeight.
  EXPECT_GE(cell.cy, 12);
  EXPECT_LE(cell.cy, 14);
  EXPECT_GT(cell.cx, 8);
  EXPECT_LT(cell.cx, 20);
}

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

class DrawTest : public testing::TestWithParam<DrawCase> {};

TEST_P(DrawTest, CopiesThePictureAtNaturalSizeAndClips) {
  const DrawCase& c = GetParam();
  Surface surface(8, 6, kPaper);
  TCanvas canvas(surface);
  canvas.Draw(c.x, c.y, NumberedPicture(5, 4));
  for (int y = 0; y < surface.Height(); ++y) {
    for (int x = 0; x < surface.Width(); ++x) {
      const int px = x - c.x;
      const int py = y - c.y;
      const bool inside = px >= 0 && px < 5 && py >= 0 && py < 4;
      ASSERT_EQ(surface.At(x, y), inside ? RGB(px, py, 99) : kPaper) << x << "," << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, DrawTest,
                         testing::Values(DrawCase{"Inside", 1, 1}, DrawCase{"NegativeX", -2, 1},
                                         DrawCase{"NegativeBoth", -3, -2},
                                         DrawCase{"PastRightBottom", 6, 4},
                                         DrawCase{"FarOutside", 100, -100},
                                         DrawCase{"FarNegative", -5, -4}),
                         [](const testing::TestParamInfo<DrawCase>& p) { return p.param.name; });

TEST(SurfaceTest, ReportsEachOperationOnceClippedAndSkipsInvisibleOnes) {
  Surface surface(20, 10, kPaper);
  std::vector<Rect> changes;
  surface.SetChangeListener([&](const Rect& r) { changes.push_back(r); });
  TCanvas canvas(surface);
  canvas.Rectangle(-5, 2, 4, 30);
  canvas.Rectangle(30, 30, 40, 40);
  canvas.Draw(15, 8, NumberedPicture(10, 10));
  EXPECT_EQ(changes, (std::vector<Rect>{{0, 2, 4, 10}, {15, 8, 20, 10}}));
}

}  // namespace
}  // namespace toolkit
