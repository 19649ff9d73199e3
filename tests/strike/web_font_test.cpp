#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>

#include <string>

#include "toolkit/strike/strike.h"

namespace toolkit {

extern const Strike kFormStrike;

namespace {

// The page's font as any TrueType renderer sees it at 11 pixels, FreeType's without hinting here:
// each glyph must be the strike's, every pixel covered whole or not at all.
class WebFontTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(FT_Init_FreeType(&library_), 0);
    ASSERT_EQ(FT_New_Face(library_, VORLENTA_WEB_FONT, 0, &face_), 0) << VORLENTA_WEB_FONT;
    ASSERT_EQ(FT_Set_Pixel_Sizes(face_, 0, 11), 0);
  }
  void TearDown() override {
    if (face_ != nullptr) FT_Done_Face(face_);
    FT_Done_FreeType(library_);
  }

  // Empty when the font's glyph for `code_point` (its glyph 0 when `missing`) covers exactly the
  // pixels the strike's glyph sets, from the same pen position, with the same advance.
  std::string Difference(const StrikeGlyph& want, bool missing) {
    const FT_UInt index = missing ? 0 : FT_Get_Char_Index(face_, want.code_point);
    if (index == 0 && !missing) return "no glyph";
    // Grey levels show a pixel half covered: a 1-bit rendering would hide it.
    if (FT_Load_Glyph(face_, index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) return "no outline";
    const FT_GlyphSlot slot = face_->glyph;
    if (slot->advance.x != want.advance * 64) {
      return "advance " + std::to_string(slot->advance.x / 64.0);
    }
    const FT_Bitmap& bitmap = slot->bitmap;
    for (int y = -2; y < kFormStrike.height + 2; ++y) {
      for (int x = -2; x < want.advance + 2; ++x) {
        const int column = x - want.left;
        const int row = y - want.top;
        const bool set = column >= 0 && row >= 0 && column < want.width && row < want.height &&
                         kFormStrike.Ink(want, column, row);
        // The bitmap's pixel for the cell's (x, y): its top row lies bitmap_top above the baseline.
        const int bx = x - slot->bitmap_left;
        const int by = y - (kFormStrike.ascent - slot->bitmap_top);
        const bool inside = bx >= 0 && by >= 0 && bx < static_cast<int>(bitmap.width) &&
                            by < static_cast<int>(bitmap.rows);
        const int coverage = inside ? bitmap.buffer[by * bitmap.pitch + bx] : 0;
        if (coverage != (set ? 255 : 0)) {
          return "coverage " + std::to_string(coverage) + " at " + std::to_string(x) + "," +
                 std::to_string(y);
        }
      }
    }
    return "";
  }

  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
};

TEST_F(WebFontTest, EveryGlyphIsTheStrikesPixelsAtElevenPixels) {
  for (const StrikeGlyph& glyph : kFormStrike.glyphs) {
    EXPECT_EQ(Difference(glyph, false), "") << "U+" << std::hex << +glyph.code_point;
  }
  EXPECT_EQ(Difference(kFormStrike.missing, true), "") << "the default glyph";
}

TEST_F(WebFontTest, LineIsTheStrikesCell) {
  EXPECT_EQ(face_->size->metrics.ascender, kFormStrike.ascent * 64);
  EXPECT_EQ(face_->size->metrics.descender, (kFormStrike.ascent - kFormStrike.height) * 64);
  EXPECT_EQ(FT_Get_Char_Index(face_, U'漢'), 0u) << "a character the strike lacks";
}

}  // namespace
}  // namespace toolkit
