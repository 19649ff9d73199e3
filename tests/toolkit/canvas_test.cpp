/*
 * Draws through a canvas onto an in-memory surface and reads the pixels back. Rectangles and
 * pictures are compared pixel by pixel with a shared table of cases, whose expected colours are
 * computed separately from the drawing code. Text has no exact expected image, so its tests check
 * colours, bounds and rough amounts of ink instead. Each test starts from a page filled with the
 * paper colour, which makes any other colour a sign that something was painted there. The last
 * test watches the change reports that the surface sends while it is drawn on.
 */
#include "toolkit/canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/toolkit/device_cases.h"
#include "toolkit/bitmap.h"
#include "toolkit/raster/raster_device.h"
#include "toolkit/raster/surface.h"

namespace toolkit {
namespace {

using namespace device_cases;

class RectangleTest : public testing::TestWithParam<RectangleCase> {};

TEST_P(RectangleTest, PaintsOutlineWithPenAndInsideWithBrush) {
  const RectangleCase& c = GetParam();
  Surface surface(kRectanglePage.cx, kRectanglePage.cy, kPaper);
  TCanvas canvas = RasterCanvas(surface);
  canvas.Pen.Color = kPen;
  canvas.Brush.Color = kFill;
  // Has to follow the colour assignment, which would make the brush solid again.
  if (!c.solid) canvas.Brush.Style = bsClear;
  canvas.Rectangle(c.x1, c.y1, c.x2, c.y2);

  // The cases include reversed corners, but the expected-pixel function needs them in order.
  const Rect ordered = OrderedRect(c.x1, c.y1, c.x2, c.y2);
  for (int y = 0; y < surface.Height(); ++y) {
    for (int x = 0; x < surface.Width(); ++x) {
      // Stops at the first wrong pixel, so a misplaced rectangle does not report up to 120
      // failures.
      ASSERT_EQ(surface.At(x, y), ExpectedRectanglePixel(ordered, c.solid, x, y))
          << "at " << x << "," << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, RectangleTest, testing::ValuesIn(kRectangleCases),
                         CaseName<RectangleCase>);

// Every pixel of the surface that differs from the paper.
std::vector<TColor> ChangedColours(const Surface& surface, int* count) {
  // Lists each colour once, in the order first met, while `count` takes in every changed pixel.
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
  TCanvas canvas = RasterCanvas(surface);
  canvas.Pen.Color = kPen;  // the pen must not colour text
  canvas.Brush.Style = bsClear;
  canvas.TextOut(10, 5, "qo");

  int changed = 0;
  // Exactly one colour means that neither pen nor brush leaked in and that glyph edges are not
  // blended with the paper.
  EXPECT_EQ(ChangedColours(surface, &changed), std::vector<TColor>{clWindowText});
  const TSize cell = canvas.TextExtent("qo");
  EXPECT_GT(changed, 10);
  // A filled background would change nearly the whole cell, so staying under half of it shows that
  // only strokes were painted.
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
  TCanvas canvas = RasterCanvas(surface);
  // Giving the brush a colour is enough here, as a new canvas's brush is not clear after that.
  canvas.Brush.Color = kFill;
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
        // Inside the cell only two colours are allowed, so a gap in the fill or a blended edge
        // fails.
        EXPECT_EQ(surface.At(x, y), kFill) << x << "," << y;
      }
    }
  }
  EXPECT_GT(glyph_pixels, 10);
}

TEST(TextOutTest, CellIsElevenPixelCharactersOnOneLine) {
  Surface surface(10, 10, kPaper);
  TCanvas canvas = RasterCanvas(surface);
  const TSize cell = canvas.TextExtent("qo");
  // An 11-pixel character height gives a cell of about 13 pixels, like the form's TextHeight.
  EXPECT_GE(cell.cy, 12);
  // A range, so that small differences in font metrics pass while text broken over two lines does
  // not.
  EXPECT_LE(cell.cy, 14);
  EXPECT_GT(cell.cx, 8);
  EXPECT_LT(cell.cx, 20);
}

class DrawTest : public testing::TestWithParam<DrawCase> {};

// With the picture at (6, 4) on the 8 x 6 page, only its top-left 2 x 2 pixels land; at (-5, -4)
// it ends just short of the page and nothing may change.
TEST_P(DrawTest, CopiesThePictureAtNaturalSizeAndClips) {
  const DrawCase& c = GetParam();
  Surface surface(kDrawPage.cx, kDrawPage.cy, kPaper);
  TCanvas canvas = RasterCanvas(surface);
  canvas.Draw(c.x, c.y, NumberedPicture());
  for (int y = 0; y < surface.Height(); ++y) {
    for (int x = 0; x < surface.Width(); ++x) {
      ASSERT_EQ(surface.At(x, y), ExpectedDrawPixel(c, x, y)) << x << "," << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, DrawTest, testing::ValuesIn(kDrawCases), CaseName<DrawCase>);

TEST(SurfaceTest, ReportsEachOperationOnceClippedAndSkipsInvisibleOnes) {
  Surface surface(20, 10, kPaper);
  std::vector<Rect> changes;
  surface.SetChangeListener([&](const Rect& r) { changes.push_back(r); });
  TCanvas canvas = RasterCanvas(surface);
  canvas.Rectangle(-5, 2, 4, 30);
  canvas.Rectangle(30, 30, 40, 40);
  canvas.Draw(15, 8, NumberedPicture({10, 10}));
  // The first rectangle is cut to the page, from (-5, 2, 4, 30) to (0, 2, 4, 10), and reported
  // once although it has both outline and inside. The second lies wholly outside and reports
  // nothing. The 10 x 10 picture at (15, 8) keeps only its 5 x 2 corner.
  EXPECT_EQ(changes, (std::vector<Rect>{{0, 2, 4, 10}, {15, 8, 20, 10}}));
}

}  // namespace
}  // namespace toolkit
