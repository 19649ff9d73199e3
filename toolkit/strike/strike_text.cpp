/*
 * Walks UTF-8 one code point at a time, adding up advances for the text's cell or for the pen that
 * places each glyph's ink.
 */
#include "toolkit/strike/strike_text.h"

#include "toolkit/core/utf8.h"

namespace toolkit {

TSize StrikeExtent(const Strike& strike, std::string_view utf8) {
  int width = 0;
  for (std::size_t i = 0; i < utf8.size();) width += strike.Glyph(NextCodePoint(utf8, i)).advance;
  return {width, strike.height};
}

std::vector<InkRun> StrikeInk(const Strike& strike, std::string_view utf8) {
  std::vector<InkRun> runs;
  int pen = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    const StrikeGlyph& glyph = strike.Glyph(NextCodePoint(utf8, i));
    for (const InkRun& run : strike.Runs(glyph)) {
      // Pen 12, left 1 and run.x 2 put the run at x 15.
      runs.push_back({pen + glyph.left + run.x, glyph.top + run.y, run.width});
    }
    pen += glyph.advance;
  }
  return runs;
}

}  // namespace toolkit
