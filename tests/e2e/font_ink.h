#pragma once
// Text as the programs draw it in the form's font, 1-bit, found again in a capture: Start's
// caption, the corner text, the error box's message.

#include <algorithm>
#include <string>

#include "toolkit/core/pixmap.h"
#include "toolkit/raster/font_face.h"
#include "toolkit/raster/surface.h"

namespace e2e {

inline constexpr toolkit::TColor kInk = toolkit::RGB(0, 0, 0);

// The pixels the form's font, 1-bit as the corner text is drawn, sets for `text`, cropped to them.
inline toolkit::Pixmap InkOf(const std::string& text) {
  toolkit::FontFace face("MS Sans Serif", -11);
  const toolkit::TSize cell = face.Extent(text);
  const int pad = 4;  // room for glyphs that reach out of their cell
  toolkit::Surface surface(cell.cx + 2 * pad, cell.cy + 2 * pad, toolkit::RGB(255, 255, 255));
  face.Draw(surface, pad, pad, text, kInk);
  toolkit::Rect ink{surface.Width(), surface.Height(), 0, 0};
  for (int y = 0; y < surface.Height(); ++y) {
    for (int x = 0; x < surface.Width(); ++x) {
      if (surface.At(x, y) != kInk) continue;
      ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1),
             std::max(ink.bottom, y + 1)};
    }
  }
  toolkit::Pixmap out(ink.Width(), ink.Height());
  for (int y = 0; y < ink.Height(); ++y) {
    for (int x = 0; x < ink.Width(); ++x) out.Row(y)[x] = surface.At(ink.left + x, ink.top + y);
  }
  return out;
}

// Whether `seen` holds exactly the ink of `expected` somewhere, with a row and column of no ink
// around it: anti-aliased or other glyphs leave other pixels at the text colour.
inline bool HoldsInk(const toolkit::Pixmap& seen, const toolkit::Pixmap& expected) {
  for (int oy = 1; oy + expected.Height() < seen.Height(); ++oy) {
    for (int ox = 1; ox + expected.Width() < seen.Width(); ++ox) {
      bool same = true;
      for (int y = -1; same && y <= expected.Height(); ++y) {
        for (int x = -1; same && x <= expected.Width(); ++x) {
          const bool inside = x >= 0 && y >= 0 && x < expected.Width() && y < expected.Height();
          const bool want = inside && expected.At(x, y) == kInk;
          same = (seen.At(ox + x, oy + y) == kInk) == want;
        }
      }
      if (same) return true;
    }
  }
  return false;
}

}  // namespace e2e
