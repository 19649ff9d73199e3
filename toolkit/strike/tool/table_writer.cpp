/*
 * Prints a strike as C++ source: the glyph rows and the ink bytes as arrays, then the one constant
 * that names both, so they must come before it. The text depends on the arguments alone.
 */
#include "toolkit/strike/tool/table_writer.h"

#include <cstdio>

namespace strike_tool {

namespace {

// `digits` is a minimum, filled with zeros: 10 in 2 digits gives 0x0A.
std::string Hex(unsigned value, int digits) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%0*X", digits, value);
  return text;
}

std::string Glyph(const toolkit::StrikeGlyph& g) {
  char text[96];
  // A positional initialiser: the order here must stay that of StrikeGlyph's fields.
  std::snprintf(text, sizeof text, "{0x%04X, %d, %d, %d, %d, %d, %u}",
                static_cast<unsigned>(g.code_point), g.advance, g.left, g.top, g.width, g.height,
                static_cast<unsigned>(g.bits));
  return text;
}

}  // namespace

void WriteTable(std::ostream& out, const ReadStrike& strike, const std::string& name,
                const std::string& origin) {
  out << "// " << strike.family << ", the " << strike.height << "-pixel strike of " << origin
      << ", as FreeType renders it.\n"
      << "// Written by strike_tool (toolkit/strike/tool) when the program is built.\n\n"
      << "#include \"toolkit/strike/strike.h\"\n\n"
      << "namespace toolkit {\n\n"
      << "namespace {\n\n"
      << "// Glyph rows: {code point, advance, left, top, width, height, first byte}.\n"
      << "constexpr StrikeGlyph kGlyphs[] = {\n";
  for (const toolkit::StrikeGlyph& glyph : strike.glyphs) out << "    " << Glyph(glyph) << ",\n";
  out << "};\n\nconstexpr std::uint8_t kBits[] = {";
  for (std::size_t i = 0; i < strike.bits.size(); ++i) {
    // Twelve bytes to a line: i = 0, 12 and 24 each start one.
    out << (i % 12 == 0 ? "\n    " : " ") << Hex(strike.bits[i], 2) << ",";
  }
  // A namespace-scope const is private to its source file unless first declared extern, hence the
  // declaration before the definition.
  out << "\n};\n\n"
      << "}  // namespace\n\n"
      << "extern const Strike " << name << ";\n"
      << "const Strike " << name << "{" << strike.height << ", " << strike.ascent << ", kGlyphs, "
      << Glyph(strike.missing) << ", kBits};\n\n"
      << "}  // namespace toolkit\n";
}

}  // namespace strike_tool
