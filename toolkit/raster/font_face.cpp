#include "toolkit/raster/font_face.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <mutex>
#include <set>
#include <stdexcept>

#include "toolkit/core/utf8.h"
#include "toolkit/raster/named_face.h"
#include "toolkit/raster/surface.h"

namespace toolkit {

struct FontFace::Impl {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  int ascent = 0;
  int descent = 0;

  Impl() = default;
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;
  ~Impl() {
    if (face != nullptr) FT_Done_Face(face);
    if (library != nullptr) FT_Done_FreeType(library);
  }
};

namespace {

// Asks fontconfig for the face it would show for `name`; with the name missing its substitution
// rules fall back to the desktop's sans-serif face. Only for the faces the programs do not name by
// file, or when a named one's file is missing.
std::pair<std::string, int> MatchFontFile(const std::string& name) {
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str()));
  if (pattern == nullptr) throw std::runtime_error("fontconfig cannot parse font name " + name);
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  FcChar8* file = nullptr;
  int index = 0;
  if (match == nullptr || FcPatternGetString(match, FC_FILE, 0, &file) != FcResultMatch) {
    if (match != nullptr) FcPatternDestroy(match);
    throw std::runtime_error("no font installed for " + name);
  }
  FcPatternGetInteger(match, FC_INDEX, 0, &index);
  std::pair<std::string, int> found{reinterpret_cast<const char*>(file), index};
  FcPatternDestroy(match);
  return found;
}

// A broken install (fonts-wine removed) still shows every text, in another face, and says so once
// for each file it misses rather than at every text.
void ReportMissingFace(const std::string& family, const std::string& reason) {
  static std::mutex mutex;
  static std::set<std::string> reported;
  const std::lock_guard lock(mutex);
  if (!reported.insert(reason).second) return;
  std::fprintf(stderr,
               "%s: cannot read the face %s (%s); its texts are drawn in the nearest face "
               "fontconfig has\n",
               program_invocation_short_name, family.c_str(), reason.c_str());
}

// Scales an outline face so that a negative height is its em, a positive one its whole cell
// (ascent plus descent).
void SizeOutline(FT_Face face, int height) {
  if (height < 0) {
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(-height));
    return;
  }
  const long cell = static_cast<long>(face->ascender) - face->descender;
  const long em = cell > 0 ? static_cast<long>(height) * face->units_per_EM / cell : height;
  FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(std::max(1L, em)));
}

// The strike drawn for that height, or the nearest one: a bitmap face has only the sizes it was
// drawn in.
FT_Face OpenNamedFace(FT_Library library, const std::string& file, int height) {
  FT_Face face = OpenFace(library, file, FindStrike(library, file, height));
  try {
    FT_Select_Size(face, 0);
    SelectStrikeCharmap(face);
  } catch (...) {
    FT_Done_Face(face);
    throw;
  }
  return face;
}

}  // namespace

FontFace::FontFace(const std::string& name, int height)
    : FontFace(name, height, kNamedFaceFolder) {}

FontFace::FontFace(const std::string& name, int height, std::string named_face_folder)
    : name_(name), height_(height), named_face_folder_(std::move(named_face_folder)) {}

FontFace::~FontFace() = default;

// fontconfig reads its whole configuration on its first question, which takes longer than opening
// the window; a form's button asks only when it is first drawn, once the window is mapped.
FontFace::Impl& FontFace::Loaded() {
  if (impl_) return *impl_;
  auto impl = std::make_unique<Impl>();
  if (FT_Init_FreeType(&impl->library) != 0) throw std::runtime_error("FreeType did not start");
  if (const auto file = FileOfNamedFace(name_, named_face_folder_)) {
    try {
      impl->face = OpenNamedFace(impl->library, *file, height_);
    } catch (const std::runtime_error& e) {
      ReportMissingFace(name_, e.what());
    }
  }
  if (impl->face == nullptr) {
    const auto [file, index] = MatchFontFile(name_);
    impl->face = OpenFace(impl->library, file, index);
    SizeOutline(impl->face, height_);
  }
  FT_Face face = impl->face;
  impl->ascent = static_cast<int>((face->size->metrics.ascender + 63) >> 6);
  impl->descent = static_cast<int>((-face->size->metrics.descender + 63) >> 6);
  impl_ = std::move(impl);
  return *impl_;
}

TSize FontFace::Extent(const std::string& utf8) {
  const Impl& impl = Loaded();
  int width = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    if (FT_Load_Char(impl.face, CharCode(impl.face, NextCodePoint(utf8, i)), FT_LOAD_TARGET_MONO) ==
        0) {
      width += static_cast<int>(impl.face->glyph->advance.x >> 6);
    }
  }
  return {width, impl.ascent + impl.descent};
}

Rect FontFace::Draw(Surface& surface, int x, int y, const std::string& utf8, TColor color) {
  const Impl& impl = Loaded();
  const int baseline = y + impl.ascent;
  int pen = x;
  // Some glyphs reach out of the cell (negative bearings), so the changed area includes their ink.
  Rect changed{x, y, x, y + impl.ascent + impl.descent};
  for (std::size_t i = 0; i < utf8.size();) {
    const FT_Int32 flags = FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME;
    if (FT_Load_Char(impl.face, CharCode(impl.face, NextCodePoint(utf8, i)), flags) != 0) continue;
    const FT_GlyphSlot glyph = impl.face->glyph;
    const FT_Bitmap& bitmap = glyph->bitmap;
    if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO && bitmap.pitch > 0) {
      const Rect ink{pen + glyph->bitmap_left, baseline - glyph->bitmap_top,
                     pen + glyph->bitmap_left + static_cast<int>(bitmap.width),
                     baseline - glyph->bitmap_top + static_cast<int>(bitmap.rows)};
      surface.FillMask(ink.left, ink.top, ink.Width(), ink.Height(), bitmap.buffer, bitmap.pitch,
                       color);
      changed = {std::min(changed.left, ink.left), std::min(changed.top, ink.top),
                 std::max(changed.right, ink.right), std::max(changed.bottom, ink.bottom)};
    }
    pen += static_cast<int>(glyph->advance.x >> 6);
    changed.right = std::max(changed.right, pen);
  }
  return changed;
}

}  // namespace toolkit
