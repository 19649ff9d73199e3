#include "tests/face/strike_reference.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <stdexcept>
#include <string>

namespace face_reference {

namespace {

// The one face of the file whose strike is 13 pixels high; a .fon holds one face per strike.
FT_Face OpenThirteenPixelStrike(FT_Library library) {
  for (long index = 0;; ++index) {
    FT_Face face = nullptr;
    if (FT_New_Face(library, VORLENTA_FORM_FACE_STRIKES, index, &face) != 0) {
      throw std::runtime_error(std::string("no 13-pixel strike in ") + VORLENTA_FORM_FACE_STRIKES);
    }
    if (face->num_fixed_sizes == 1 && face->available_sizes[0].height == kStrikeHeight) {
      FT_Select_Size(face, 0);
      FT_Set_Charmap(face, face->charmaps[0]);
      return face;
    }
    FT_Done_Face(face);
  }
}

}  // namespace

toolkit::Pixmap StrikeCell(std::string_view text) {
  FT_Library library = nullptr;
  FT_Init_FreeType(&library);
  FT_Face face = OpenThirteenPixelStrike(library);
  int width = 0;
  for (const char c : text) {
    FT_Load_Char(face, static_cast<unsigned char>(c), FT_LOAD_DEFAULT);
    width += static_cast<int>(face->glyph->advance.x >> 6);
  }
  toolkit::Pixmap cell(width, kStrikeHeight, kPaper);
  const int ascent = static_cast<int>(face->size->metrics.ascender >> 6);
  int pen = 0;
  for (const char c : text) {
    FT_Load_Char(face, static_cast<unsigned char>(c), FT_LOAD_RENDER | FT_LOAD_MONOCHROME);
    const FT_GlyphSlot glyph = face->glyph;
    for (unsigned row = 0; row < glyph->bitmap.rows; ++row) {
      for (unsigned column = 0; column < glyph->bitmap.width; ++column) {
        const unsigned char bits = glyph->bitmap.buffer[row * glyph->bitmap.pitch + column / 8];
        if ((bits & (0x80 >> (column % 8))) == 0) continue;
        const int x = pen + glyph->bitmap_left + static_cast<int>(column);
        const int y = ascent - glyph->bitmap_top + static_cast<int>(row);
        if (x >= 0 && x < cell.Width() && y >= 0 && y < cell.Height()) cell.Row(y)[x] = kInk;
      }
    }
    pen += static_cast<int>(glyph->advance.x >> 6);
  }
  FT_Done_Face(face);
  FT_Done_FreeType(library);
  return cell;
}

}  // namespace face_reference
