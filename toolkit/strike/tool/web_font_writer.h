#pragma once
// The strike as a TrueType font for a browser page, its glyphs the strike's own pixels as square
// outlines: at a CSS size of the strike's character height (11px for the 13-pixel strike) every
// pixel of the strike covers one pixel of the page whole, so the browser draws the strike's
// pixels, none smoothed. The same bytes from the same face file wherever it is built.
// A browser takes no bitmap-only font: it loads fonts-wine's ms_sans_serif.ttf, whose glyphs
// are strikes alone, and draws nothing with it.

#include <string>

#include "toolkit/strike/tool/strike_reading.h"

namespace strike_tool {

// The font's bytes, named for the strike's family and carrying its copyright line.
std::string WebFont(const ReadStrike& strike);

}  // namespace strike_tool
