#include "toolkit/raster/named_face.h"

#include FT_WINFONTS_H

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace toolkit {

const char kNamedFaceFolder[] = VORLENTA_NAMED_FACE_FOLDER;

namespace {

struct NamedFace {
  std::string_view family;
  std::string_view file;
};

// fonts-wine's Western faces; its other files are the same designs for other code pages.
constexpr std::array kNamedFaces{
    NamedFace{"MS Sans Serif", "sserife.fon"},
};

// Windows-1252's codes 0x80–0x9F, where it differs from Latin-1; 0 where the code page has none.
constexpr std::array<char16_t, 32> kWindows1252High{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

FT_ULong Windows1252Code(char32_t code_point) {
  if (code_point < 0x80 || (code_point >= 0xA0 && code_point <= 0xFF)) return code_point;
  for (std::size_t i = 0; i < kWindows1252High.size(); ++i) {
    if (kWindows1252High[i] != 0 && kWindows1252High[i] == code_point) return 0x80 + i;
  }
  return 0;
}

}  // namespace

std::optional<std::string> FileOfNamedFace(std::string_view family, const std::string& folder) {
  for (const NamedFace& face : kNamedFaces) {
    if (face.family == family) return folder + "/" + std::string(face.file);
  }
  return std::nullopt;
}

FT_Face OpenFace(FT_Library library, const std::string& file, long index) {
  // FreeType says only that it failed; the system says why a file cannot be read.
  if (std::FILE* readable = std::fopen(file.c_str(), "rb")) {
    std::fclose(readable);
  } else {
    throw std::runtime_error(file + ": " + std::strerror(errno));
  }
  FT_Face face = nullptr;
  if (FT_New_Face(library, file.c_str(), index, &face) != 0) {
    throw std::runtime_error(file + ": not a font FreeType can read");
  }
  return face;
}

long FindStrike(FT_Library library, const std::string& file, int height) {
  const int wanted = std::abs(height);
  long nearest = -1;
  int nearest_distance = 0;
  long count = 1;
  for (long index = 0; index < count; ++index) {
    FT_Face face = OpenFace(library, file, index);
    count = face->num_faces;
    FT_WinFNT_HeaderRec header{};
    const bool strike = FT_Get_WinFNT_Header(face, &header) == 0;
    FT_Done_Face(face);
    if (!strike) throw std::runtime_error(file + ": not a Windows bitmap font");
    const int size =
        height < 0 ? header.pixel_height - header.internal_leading : header.pixel_height;
    const int distance = std::abs(size - wanted);
    // Strikes come smallest first, so a tie keeps the smaller one.
    if (nearest < 0 || distance < nearest_distance) {
      nearest = index;
      nearest_distance = distance;
    }
  }
  return nearest;
}

void SelectStrikeCharmap(FT_Face face) {
  if (face->num_charmaps < 1 || FT_Set_Charmap(face, face->charmaps[0]) != 0) {
    throw std::runtime_error(std::string(face->family_name) + ": a strike without a character map");
  }
}

FT_ULong CharCode(FT_Face face, char32_t code_point) {
  FT_WinFNT_HeaderRec header{};
  if (FT_Get_WinFNT_Header(face, &header) != 0) return code_point;  // an outline face: Unicode
  if (header.charset == FT_WinFNT_ID_CP1252) return Windows1252Code(code_point);
  return code_point < 0x80 ? code_point : 0;
}

}  // namespace toolkit
