#pragma once
// The form's face, 8-point MS Sans Serif, as fonts-wine's sserife.fon draws it: the glyphs of its
// 13-pixel strike, read straight from the file by FreeType. Every text path (the raster, GDI under
// Wine, the web canvas) must put exactly these pixels on the screen.

#include <string_view>

#include "toolkit/core/pixmap.h"

namespace face_reference {

inline constexpr toolkit::TColor kInk = toolkit::RGB(0, 0, 0);
inline constexpr toolkit::TColor kPaper = toolkit::RGB(255, 255, 255);
inline constexpr int kStrikeHeight = 13;

// The text's cell, its glyphs' advances across and the strike's height down, in kInk on kPaper.
// `text` is ASCII: its codes are the strike's own.
toolkit::Pixmap StrikeCell(std::string_view text);

}  // namespace face_reference
