#include "toolkit/strike/tool/strike_reading.h"

#include <algorithm>
#include <stdexcept>

#include "toolkit/raster/named_face.h"

#include FT_WINFONTS_H

namespace strike_tool {

namespace {

constexpr char32_t kLastCodePoint = 0x10FFFF;

// A glyph as the raster draws it: rendered 1-bit, its ink placed from the cell's top.
toolkit::StrikeGlyph ReadGlyph(FT_Face face, FT_UInt index, char32_t code_point, int ascent,
                               std::vector<std::uint8_t>& bits) {
  if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME) != 0) {
    throw std::runtime_error("FreeType cannot render glyph " + std::to_string(index));
  }
  const FT_GlyphSlot slot = face->glyph;
  const FT_Bitmap& bitmap = slot->bitmap;
  toolkit::StrikeGlyph glyph{code_point,
                             static_cast<std::int16_t>(slot->advance.x >> 6),
                             static_cast<std::int16_t>(slot->bitmap_left),
                             static_cast<std::int16_t>(ascent - slot->bitmap_top),
                             0,
                             0,
                             static_cast<std::uint32_t>(bits.size())};
  // The raster draws no ink but a 1-bit bitmap's, top row first.
  if (bitmap.pixel_mode != FT_PIXEL_MODE_MONO || bitmap.pitch <= 0) return glyph;
  glyph.width = static_cast<std::int16_t>(bitmap.width);
  glyph.height = static_cast<std::int16_t>(bitmap.rows);
  const unsigned pitch = (bitmap.width + 7) / 8;
  // Bits past the width are nobody's ink; cleared, the table does not depend on what they held.
  const unsigned spare = pitch * 8 - bitmap.width;
  for (unsigned row = 0; row < bitmap.rows; ++row) {
    const unsigned char* from = bitmap.buffer + row * static_cast<unsigned>(bitmap.pitch);
    for (unsigned k = 0; k < pitch; ++k) {
      const bool last = k + 1 == pitch;
      bits.push_back(static_cast<std::uint8_t>(last ? from[k] & (0xFF << spare) : from[k]));
    }
  }
  return glyph;
}

}  // namespace

ReadStrike ReadStrikeOf(const std::string& file, int height) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType did not start");
  struct Done {
    FT_Library library;
    FT_Face face = nullptr;
    ~Done() {
      if (face != nullptr) FT_Done_Face(face);
      FT_Done_FreeType(library);
    }
  } done{library};
  FT_Face face = done.face =
      toolkit::OpenFace(library, file, toolkit::FindStrike(library, file, height));
  FT_Select_Size(face, 0);
  toolkit::SelectStrikeCharmap(face);

  ReadStrike strike;
  strike.family = face->family_name != nullptr ? face->family_name : "";
  // The cell as the raster measures it.
  strike.ascent = static_cast<int>((face->size->metrics.ascender + 63) >> 6);
  strike.height = strike.ascent + static_cast<int>((-face->size->metrics.descender + 63) >> 6);
  FT_WinFNT_HeaderRec header{};
  if (FT_Get_WinFNT_Header(face, &header) != 0) throw std::runtime_error(file + ": not a strike");
  strike.em = header.pixel_height - header.internal_leading;
  const auto* copyright = reinterpret_cast<const char*>(header.copyright);
  strike.copyright.assign(copyright,
                          std::find(copyright, copyright + sizeof header.copyright, '\0'));
  // A character the face has no code for is asked for as code 0, which must then be missing too:
  // every such character draws the one default glyph.
  if (FT_Get_Char_Index(face, 0) != 0) {
    throw std::runtime_error(file + ": code 0 is a character of the strike, not its default glyph");
  }
  strike.missing = ReadGlyph(face, 0, 0, strike.ascent, strike.bits);
  for (char32_t code_point = 0; code_point <= kLastCodePoint; ++code_point) {
    const FT_ULong code = toolkit::CharCode(face, code_point);
    const FT_UInt index = code != 0 ? FT_Get_Char_Index(face, code) : 0;
    if (index != 0)
      strike.glyphs.push_back(ReadGlyph(face, index, code_point, strike.ascent, strike.bits));
  }
  return strike;
}

}  // namespace strike_tool
