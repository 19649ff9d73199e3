#pragma once
// Text laid out in a strike (strike.h) as the raster lays it out in the face's file: the same code
// points from the same UTF-8, each glyph's advance, and its ink where FreeType would put it.

#include <string_view>
#include <vector>

#include "toolkit/core/rect.h"
#include "toolkit/strike/strike.h"

namespace toolkit {

// The text's cell: its glyphs' advances across, the strike's height down.
TSize StrikeExtent(const Strike& strike, std::string_view utf8);

// Every pixel the text's glyphs set, as runs from the cell's top-left corner, each row of each
// glyph left to right; glyphs that overlap give overlapping runs.
std::vector<InkRun> StrikeInk(const Strike& strike, std::string_view utf8);

}  // namespace toolkit
