// The canvas's own rules, seen through what it asks its device to draw: any device gets the same
// requests, so the rules hold on every platform.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/bitmap.h"
#include "toolkit/canvas.h"
#include "toolkit/canvas_device.h"

namespace toolkit {
namespace {

constexpr TColor kPen = RGB(200, 0, 0);
constexpr TColor kFill = RGB(0, 0, 200);
constexpr TColor kInk = RGB(0, 120, 0);

struct RectangleCall {
  Rect r;
  TColor pen;
  // Empty when the inside is to be left unpainted.
  std::optional<TColor> fill;
  friend bool operator==(const RectangleCall&, const RectangleCall&) = default;
};

// The font's fields are copied out one by one, so changing the canvas's font later does not alter
// a call already recorded.
struct TextCall {
  int x, y;
  std::string text;
  std::string font_name;
  int font_height;
  TColor color;
  std::optional<TColor> background;
  friend bool operator==(const TextCall&, const TextCall&) = default;
};

struct PixelsCall {
  int x, y;
  // Compared by address, so an equal copy of the pixels would not match. It is valid only while
  // the picture drawn is alive.
  const Pixmap* pixels;
  friend bool operator==(const PixelsCall&, const PixelsCall&) = default;
};

// Stands in for a real device by appending each request to a list in the order it arrives and
// painting nothing. The tests then compare whole lists, which catches extra, missing and reordered
// calls as well as wrong arguments.
class RecordingDevice : public CanvasDevice {
 public:
  void Rectangle(const Rect& r, TColor pen, std::optional<TColor> fill) override {
    rectangles.push_back({r, pen, fill});
  }
  void PaintText(int x, int y, const std::string& utf8, const TFont& font,
                 std::optional<TColor> background) override {
    texts.push_back({x, y, utf8, font.Name, font.Height, font.Color, background});
  }
  TSize MeasureText(const std::string& utf8, const TFont& font) override {
    measured.push_back(utf8 + "@" + font.Name + std::to_string(font.Height));
    // A made-up size that is easy to predict: 7 per byte of UTF-8 and a fixed height, so "qo"
    // gives 14 x 13.
    return {static_cast<int>(utf8.size()) * 7, 13};
  }
  void PaintPixels(int x, int y, const Pixmap& pixels) override {
    pictures.push_back({x, y, &pixels});
  }

  std::vector<RectangleCall> rectangles;
  std::vector<TextCall> texts;
  std::vector<std::string> measured;
  std::vector<PixelsCall> pictures;
};

// A canvas over a recording device that the test keeps reading.
struct Recorded {
  Recorded() {
    auto owned = std::make_unique<RecordingDevice>();
    // The raw pointer has to be taken before the move, which leaves `owned` null. It stays usable
    // only as long as the canvas keeps the device.
    device = owned.get();
    canvas = std::make_unique<TCanvas>(std::move(owned));
  }
  RecordingDevice* device;
  std::unique_ptr<TCanvas> canvas;
};

struct CornersCase {
  const char* name;
  int x1, y1, x2, y2;
  // Empty when the device must receive no call at all.
  std::optional<Rect> drawn;
};

class RectangleCornersTest : public testing::TestWithParam<CornersCase> {};

// Each axis is sorted on its own, so a rectangle reversed only in x has just its x values swapped.
// The device can therefore rely on left < right and top < bottom.
TEST_P(RectangleCornersTest, PutsTheCornersInOrderAndSkipsEmptyRectangles) {
  const CornersCase& c = GetParam();
  Recorded rec;
  rec.canvas->Pen.Color = kPen;
  rec.canvas->Brush.Color = kFill;
  rec.canvas->Rectangle(c.x1, c.y1, c.x2, c.y2);
  std::vector<RectangleCall> expected;
  if (c.drawn) expected.push_back({*c.drawn, kPen, kFill});
  EXPECT_EQ(rec.device->rectangles, expected);
}

// Right and bottom are exclusive: corners 4,4 and 5,5 cover one pixel and are drawn, while equal
// values on either axis cover none. In "Negative", -9 and -20 swap to give left -20, and the y
// values are already in order.
INSTANTIATE_TEST_SUITE_P(Cases, RectangleCornersTest,
                         testing::Values(CornersCase{"InOrder", 2, 3, 8, 7, Rect{2, 3, 8, 7}},
                                         CornersCase{"Reversed", 8, 7, 2, 3, Rect{2, 3, 8, 7}},
                                         CornersCase{"ReversedX", 8, 3, 2, 7, Rect{2, 3, 8, 7}},
                                         CornersCase{"ReversedY", 2, 7, 8, 3, Rect{2, 3, 8, 7}},
                                         CornersCase{"Negative", -9, -2, -20, 4,
                                                     Rect{-20, -2, -9, 4}},
                                         CornersCase{"OnePixel", 4, 4, 5, 5, Rect{4, 4, 5, 5}},
                                         CornersCase{"ZeroWidth", 4, 2, 4, 8, std::nullopt},
                                         CornersCase{"ZeroHeight", 1, 5, 9, 5, std::nullopt},
                                         CornersCase{"Point", 3, 3, 3, 3, std::nullopt}),
                         [](const testing::TestParamInfo<CornersCase>& p) { return p.param.name; });

// Assigning the colour also changes the style, so code that wants a coloured but clear brush must
// set the style last.
TEST(BrushTest, SettingTheColourMakesAClearBrushSolidAgain) {
  TBrush brush;
  brush.Style = bsClear;
  brush.Color = kFill;
  EXPECT_EQ(brush.Style, bsSolid);
  EXPECT_EQ(TColor(brush.Color), kFill);
}

// Covers copy construction and copy assignment separately. Since assigning a colour also writes
// the style, a copy whose colour still referred to the original brush would recolour the original
// and make it solid; the checks on `original` would show that.
TEST(BrushTest, ACopysColourAndStyleAreItsOwn) {
  TBrush original;
  original.Color = kFill;
  // Set after the colour, because the reverse order would leave the brush solid.
  original.Style = bsClear;
  TBrush copy = original;
  copy.Color = kInk;
  TBrush assigned;
  assigned = original;
  assigned.Color = kPen;
  EXPECT_EQ(TColor(original.Color), kFill);
  EXPECT_EQ(original.Style, bsClear);
  EXPECT_EQ(TColor(copy.Color), kInk);
  EXPECT_EQ(copy.Style, bsSolid);
  EXPECT_EQ(TColor(assigned.Color), kPen);
}

// The pen and brush are read at each call: the second rectangle already has the new pen but still
// no fill, and the third gets its fill back from the colour assignment alone, even though the
// colour is the same as before.
TEST(CanvasBrushTest, AClearBrushFillsNothingUntilItIsGivenAColourAgain) {
  Recorded rec;
  rec.canvas->Pen.Color = kPen;
  rec.canvas->Brush.Color = kFill;
  rec.canvas->Brush.Style = bsClear;
  rec.canvas->Rectangle(0, 0, 5, 5);
  rec.canvas->Pen.Color = kInk;  // the pen alone does not make the brush paint again
  rec.canvas->Rectangle(0, 0, 5, 5);
  rec.canvas->Brush.Color = kFill;
  rec.canvas->Rectangle(0, 0, 5, 5);
  const Rect r{0, 0, 5, 5};
  EXPECT_EQ(rec.device->rectangles, (std::vector<RectangleCall>{
                                        {r, kPen, std::nullopt},
                                        {r, kInk, std::nullopt},
                                        {r, kInk, kFill},
                                    }));
}

TEST(CanvasTextTest, TextTakesTheFontAndItsColourAndTheBrushOnlyForItsBackground) {
  Recorded rec;
  rec.canvas->Pen.Color = kPen;  // the pen never colours text
  rec.canvas->Font.Color = kInk;
  rec.canvas->Brush.Color = kFill;
  rec.canvas->TextOut(10, 5, "qo");
  rec.canvas->Brush.Style = bsClear;
  rec.canvas->TextOut(-3, 400, "Montage multicoloré");
  // Replacing the whole font changes name, height and colour together, and leaves the brush clear
  // from the step before.
  rec.canvas->Font = TFont{"Other Face", 20, kPen};
  // Empty text is still passed on to the device, unlike an empty rectangle, which the canvas
  // drops.
  rec.canvas->TextOut(1, 2, "");
  EXPECT_EQ(rec.device->texts,
            (std::vector<TextCall>{
                {10, 5, "qo", "MS Sans Serif", -11, kInk, kFill},
                {-3, 400, "Montage multicoloré", "MS Sans Serif", -11, kInk, std::nullopt},
                {1, 2, "", "Other Face", 20, kPen, std::nullopt},
            }));
}

// The second measurement must carry the height set just before it, so a size or font remembered
// from the first call would fail here. The minus sign in "-11" belongs to the font height and is
// not a separator.
TEST(CanvasTextTest, TheExtentIsTheDevicesForTheCurrentFont) {
  Recorded rec;
  EXPECT_EQ(rec.canvas->TextExtent("qo"), (TSize{14, 13}));
  rec.canvas->Font.Height = -13;
  rec.canvas->TextExtent("abc");
  EXPECT_EQ(rec.device->measured,
            (std::vector<std::string>{"qo@MS Sans Serif-11", "abc@MS Sans Serif-13"}));
  // Measuring must not paint.
  EXPECT_TRUE(rec.device->texts.empty());
}

TEST(CanvasDrawTest, HandsThePicturesOwnPixelsOverAtThePosition) {
  Recorded rec;
  TBitmap picture(MessageWording::Detailed);
  // Gives the picture a size and content without loading a file.
  picture.Pixels().Reset(5, 4, kInk);
  rec.canvas->Brush.Style = bsClear;  // neither brush nor pen touches a picture
  rec.canvas->Draw(-2, 7, picture);
  // Matching the address proves that the canvas passes the picture's pixels without copying them.
  // The position goes through unclipped, negative x included, so clipping is left to the device.
  EXPECT_EQ(rec.device->pictures, (std::vector<PixelsCall>{{-2, 7, &picture.Pixels()}}));
  EXPECT_TRUE(rec.device->rectangles.empty());
}

}  // namespace
}  // namespace toolkit
