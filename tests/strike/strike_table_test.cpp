#include <gtest/gtest.h>

#include <string>

#include "toolkit/raster/font_face.h"
#include "toolkit/raster/surface.h"
#include "toolkit/strike/strike.h"
#include "toolkit/strike/strike_text.h"

namespace toolkit {

extern const Strike kFormStrike;

namespace {

constexpr TColor kInk = RGB(0, 0, 0);
constexpr TColor kPaper = RGB(255, 255, 255);
constexpr int kPad = 4;  // room for ink that reaches out of the cell

std::string Utf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | c >> 6);
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | c >> 12);
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | c >> 18);
    out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

// The text as the Linux raster draws the form's face from its file, the cell at (kPad, kPad).
Surface RasterDrawn(const std::string& text) {
  FontFace face("MS Sans Serif", -11);
  const TSize cell = face.Extent(text);
  Surface surface(cell.cx + 2 * kPad, cell.cy + 2 * kPad, kPaper);
  face.Draw(surface, kPad, kPad, text, kInk);
  return surface;
}

// The same from the table, as the web canvas fills its runs.
Surface TableDrawn(const std::string& text) {
  const TSize cell = StrikeExtent(kFormStrike, text);
  Surface surface(cell.cx + 2 * kPad, cell.cy + 2 * kPad, kPaper);
  for (const InkRun& run : StrikeInk(kFormStrike, text)) {
    surface.FillRect({kPad + run.x, kPad + run.y, kPad + run.x + run.width, kPad + run.y + 1},
                     kInk);
  }
  return surface;
}

// Empty when both draw `text` alike, else where they first differ.
std::string Difference(const std::string& text) {
  const Surface want = RasterDrawn(text);
  const Surface seen = TableDrawn(text);
  if (want.Width() != seen.Width() || want.Height() != seen.Height()) {
    return "cell " + std::to_string(seen.Width() - 2 * kPad) + "x" +
           std::to_string(seen.Height() - 2 * kPad) + ", the raster's " +
           std::to_string(want.Width() - 2 * kPad) + "x" + std::to_string(want.Height() - 2 * kPad);
  }
  for (int y = 0; y < want.Height(); ++y) {
    for (int x = 0; x < want.Width(); ++x) {
      if (want.At(x, y) != seen.At(x, y)) {
        return "pixel " + std::to_string(x - kPad) + "," + std::to_string(y - kPad) +
               (seen.At(x, y) == kInk ? " set" : " clear") + ", not so in the raster's";
      }
    }
  }
  return "";
}

// Every character up to past the last one Windows-1252 maps, sixteen to a text so that the
// advances add up as well: the code page's own, its five holes and the characters it lacks, which
// draw the strike's default glyph.
TEST(StrikeTableTest, DrawsEveryCharacterAsTheRasterDoes) {
  for (char32_t first = 1; first < 0x2200; first += 16) {
    std::string text;
    for (char32_t c = first; c < first + 16; ++c) text += Utf8(c);
    ASSERT_EQ(Difference(text), "") << "from U+" << std::hex << static_cast<unsigned>(first);
  }
}

TEST(StrikeTableTest, DrawsTextsAsTheRasterDoes) {
  constexpr const char* kTexts[] = {
      "qo",
      "Start",
      "Impossible d'ouvrir « Quarvelinoth.bmp » : fichier introuvable.",
      "Montage graphique multicoloré avec une photographie de base",
      "€ – “quotes” … Œuvre",
      "漢字 \U0001F600 \U0010FFFF \uFFFD",
      // Malformed sequences: a lone lead byte, a cut sequence, a stray continuation byte.
      "q\xC3",
      "q\xE2\x82o",
      "q\xC3(o",
      "\x80q",
      "\xF0\x9F\x98",
  };
  for (const char* text : kTexts) EXPECT_EQ(Difference(text), "") << text;
}

TEST(StrikeTableTest, CellIsTheStrikesThirteenPixels) {
  EXPECT_EQ(StrikeExtent(kFormStrike, "qo"), (TSize{12, 13}));
  EXPECT_EQ(StrikeExtent(kFormStrike, ""), (TSize{0, 13}));
  EXPECT_EQ(kFormStrike.ascent, 11);
}

}  // namespace
}  // namespace toolkit
