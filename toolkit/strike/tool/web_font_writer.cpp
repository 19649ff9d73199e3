#include "toolkit/strike/tool/web_font_writer.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <vector>

namespace strike_tool {

namespace {

// One strike pixel in font units: the em is the strike's character height in pixels.
constexpr int kUnitsPerPixel = 64;

// An sfnt's fields, every one big-endian.
class Bytes {
 public:
  void U8(unsigned value) { data_ += static_cast<char>(value & 0xFF); }
  void U16(unsigned value) {
    U8(value >> 8);
    U8(value);
  }
  void I16(int value) { U16(static_cast<unsigned>(value) & 0xFFFF); }
  void U32(std::uint32_t value) {
    U16(value >> 16);
    U16(value & 0xFFFF);
  }
  void Tag(const char (&tag)[5]) { data_.append(tag, 4); }
  void Append(const std::string& bytes) { data_ += bytes; }
  void PadTo4() { data_.resize((data_.size() + 3) / 4 * 4, '\0'); }
  void PutU32(std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) data_[at + i] = static_cast<char>(value >> (24 - 8 * i) & 0xFF);
  }
  std::size_t Size() const { return data_.size(); }
  const std::string& Data() const { return data_; }

 private:
  std::string data_;
};

// What an sfnt's tables of sorted entries say for a reader's binary search over `count` of them:
// the largest power of two not above it, and its logarithm.
struct BinarySearch {
  unsigned search;
  unsigned selector;
};
BinarySearch BinarySearchOf(unsigned count) {
  BinarySearch fields{1, 0};
  while (fields.search * 2 <= count) {
    fields.search *= 2;
    ++fields.selector;
  }
  return fields;
}

// A rectangle of pixels of a glyph's ink, half-open, counted from its ink box.
struct Block {
  int left;
  int top;
  int right;
  int bottom;
};

// The glyph's ink as blocks: each row's stretches of set pixels, one stretch joined to the one
// above it where that sets the very same columns, so that a stem is one contour.
std::vector<Block> Blocks(const toolkit::Strike& strike, const toolkit::StrikeGlyph& glyph) {
  std::vector<Block> blocks;
  std::vector<std::size_t> open;      // the blocks reaching the row above
  std::vector<std::size_t> reaching;  // those reaching the row at hand
  int row = 0;
  for (const toolkit::InkRun& run : strike.Runs(glyph)) {
    if (run.y != row) {
      // A row without ink ends every block above it.
      open = run.y == row + 1 ? std::move(reaching) : std::vector<std::size_t>{};
      reaching.clear();
      row = run.y;
    }
    const int right = run.x + run.width;
    const auto above = std::find_if(open.begin(), open.end(), [&](std::size_t i) {
      return blocks[i].left == run.x && blocks[i].right == right;
    });
    if (above != open.end()) {
      blocks[*above].bottom = run.y + 1;
      reaching.push_back(*above);
    } else {
      blocks.push_back({run.x, run.y, right, run.y + 1});
      reaching.push_back(blocks.size() - 1);
    }
  }
  return blocks;
}

struct Outline {
  std::string glyf;  // the glyph's record, empty for a glyph without ink
  int advance = 0;
  int x_min = 0;
  int y_min = 0;
  int x_max = 0;
  int y_max = 0;
  int points = 0;
  int contours = 0;
};

// A coordinate's change in the fewest bytes a simple glyph allows; `shorter` and `same` are the
// flag bits of its axis (x: 0x02 and 0x10).
void Delta(int delta, unsigned shorter, unsigned same, unsigned& flag, Bytes& coordinates) {
  if (delta == 0) {
    flag |= same;
  } else if (delta > -256 && delta < 256) {
    flag |= shorter | (delta > 0 ? same : 0);
    coordinates.U8(static_cast<unsigned>(delta > 0 ? delta : -delta));
  } else {
    coordinates.I16(delta);
  }
}

// Each block a contour of four corners, clockwise as TrueType's outer contours go, y upwards
// from the baseline.
Outline OutlineOf(const toolkit::Strike& strike, const toolkit::StrikeGlyph& glyph) {
  Outline outline;
  outline.advance = glyph.advance * kUnitsPerPixel;
  const std::vector<Block> blocks = Blocks(strike, glyph);
  if (blocks.empty()) return outline;
  struct Point {
    int x;
    int y;
  };
  std::vector<Point> points;
  for (const Block& b : blocks) {
    const int left = (glyph.left + b.left) * kUnitsPerPixel;
    const int right = (glyph.left + b.right) * kUnitsPerPixel;
    const int top = (strike.ascent - glyph.top - b.top) * kUnitsPerPixel;
    const int bottom = (strike.ascent - glyph.top - b.bottom) * kUnitsPerPixel;
    points.insert(points.end(), {{left, top}, {right, top}, {right, bottom}, {left, bottom}});
  }
  outline.x_min = outline.x_max = points[0].x;
  outline.y_min = outline.y_max = points[0].y;
  for (const Point& p : points) {
    outline.x_min = std::min(outline.x_min, p.x);
    outline.x_max = std::max(outline.x_max, p.x);
    outline.y_min = std::min(outline.y_min, p.y);
    outline.y_max = std::max(outline.y_max, p.y);
  }
  outline.points = static_cast<int>(points.size());
  outline.contours = static_cast<int>(blocks.size());

  Bytes record;
  record.I16(outline.contours);
  record.I16(outline.x_min);
  record.I16(outline.y_min);
  record.I16(outline.x_max);
  record.I16(outline.y_max);
  for (int contour = 0; contour < outline.contours; ++contour) record.U16(contour * 4 + 3);
  record.U16(0);  // no instructions: the outlines lie on the pixel grid already
  Bytes flags;
  Bytes xs;
  Bytes ys;
  Point previous{0, 0};
  for (const Point& p : points) {
    unsigned flag = 0x01;  // on the curve
    Delta(p.x - previous.x, 0x02, 0x10, flag, xs);
    Delta(p.y - previous.y, 0x04, 0x20, flag, ys);
    flags.U8(flag);
    previous = p;
  }
  record.Append(flags.Data());
  record.Append(xs.Data());
  record.Append(ys.Data());
  record.PadTo4();
  outline.glyf = record.Data();
  return outline;
}

std::string Utf16(const std::string& ascii) {
  Bytes out;
  for (const char c : ascii) out.U16(static_cast<unsigned char>(c));
  return out.Data();
}

// The Windows platform's names, in English, ordered by name id as the table must be.
std::string NameTable(const std::map<int, std::string>& names) {
  Bytes table;
  table.U16(0);
  table.U16(static_cast<unsigned>(names.size()));
  table.U16(static_cast<unsigned>(6 + 12 * names.size()));
  std::string strings;
  for (const auto& [id, text] : names) {
    const std::string utf16 = Utf16(text);
    table.U16(3);       // Windows
    table.U16(1);       // Unicode BMP
    table.U16(0x0409);  // English (United States)
    table.U16(static_cast<unsigned>(id));
    table.U16(static_cast<unsigned>(utf16.size()));
    table.U16(static_cast<unsigned>(strings.size()));
    strings += utf16;
  }
  table.Append(strings);
  return table.Data();
}

// Format 4: the code points in runs that map to consecutive glyphs, each a segment.
std::string CmapTable(const std::vector<std::pair<char32_t, int>>& mapped) {
  struct Segment {
    unsigned start;
    unsigned end;
    int first_glyph;
  };
  std::vector<Segment> segments;
  for (const auto& [code_point, glyph] : mapped) {
    if (code_point > 0xFFFE) continue;
    const auto cp = static_cast<unsigned>(code_point);
    if (!segments.empty() && segments.back().end + 1 == cp &&
        segments.back().first_glyph + static_cast<int>(cp - segments.back().start) == glyph) {
      segments.back().end = cp;
    } else {
      segments.push_back({cp, cp, glyph});
    }
  }
  segments.push_back({0xFFFF, 0xFFFF, 0});  // the closing segment the format asks for
  const auto count = static_cast<unsigned>(segments.size());
  const auto [search, selector] = BinarySearchOf(count);
  Bytes sub;
  sub.U16(4);
  sub.U16(16 + 8 * count);
  sub.U16(0);
  sub.U16(2 * count);
  sub.U16(2 * search);
  sub.U16(selector);
  sub.U16(2 * count - 2 * search);
  for (const Segment& s : segments) sub.U16(s.end);
  sub.U16(0);
  for (const Segment& s : segments) sub.U16(s.start);
  for (const Segment& s : segments) {
    sub.U16(static_cast<unsigned>(s.first_glyph - static_cast<int>(s.start)) & 0xFFFF);
  }
  for (std::size_t i = 0; i < segments.size(); ++i) sub.U16(0);

  Bytes table;
  table.U16(0);
  table.U16(1);
  table.U16(3);  // Windows
  table.U16(1);  // Unicode BMP
  table.U32(12);
  table.Append(sub.Data());
  return table.Data();
}

std::uint32_t CheckSum(const std::string& bytes) {
  std::uint32_t sum = 0;
  for (std::size_t i = 0; i < bytes.size(); i += 4) {
    std::uint32_t word = 0;
    for (std::size_t k = 0; k < 4; ++k) {
      const auto byte = i + k < bytes.size() ? static_cast<unsigned char>(bytes[i + k]) : 0u;
      word = word << 8 | byte;
    }
    sum += word;
  }
  return sum;
}

// The ink's height above the baseline of `c`'s glyph, in font units.
int TopOf(const std::vector<Outline>& outlines, const std::vector<std::pair<char32_t, int>>& mapped,
          char32_t c) {
  for (const auto& [code_point, glyph] : mapped) {
    if (code_point == c) return outlines[static_cast<std::size_t>(glyph)].y_max;
  }
  return 0;
}

}  // namespace

std::string WebFont(const ReadStrike& read) {
  const toolkit::Strike strike = read.View();
  const int units_per_em = read.em * kUnitsPerPixel;
  const int ascender = read.ascent * kUnitsPerPixel;
  const int descender = (read.ascent - read.height) * kUnitsPerPixel;

  // Glyph 0, the one shown for a character the font lacks, is the strike's default glyph.
  std::vector<Outline> outlines{OutlineOf(strike, read.missing)};
  std::vector<std::pair<char32_t, int>> mapped;
  for (const toolkit::StrikeGlyph& glyph : read.glyphs) {
    mapped.emplace_back(glyph.code_point, static_cast<int>(outlines.size()));
    outlines.push_back(OutlineOf(strike, glyph));
  }
  if (outlines.size() > 0xFFFF) throw std::runtime_error("too many glyphs for a TrueType font");

  Bytes glyf;
  Bytes loca;
  int x_min = 0, y_min = 0, x_max = 0, y_max = 0, max_points = 0, max_contours = 0;
  int advance_max = 0, min_left = 0x7FFF, min_right = 0x7FFF, extent_max = 0;
  long advance_sum = 0;
  int advances = 0;
  bool inked = false;
  Bytes hmtx;
  for (const Outline& o : outlines) {
    loca.U32(static_cast<std::uint32_t>(glyf.Size()));
    glyf.Append(o.glyf);
    hmtx.U16(static_cast<unsigned>(o.advance));
    hmtx.I16(o.glyf.empty() ? 0 : o.x_min);
    advance_max = std::max(advance_max, o.advance);
    if (o.advance > 0) {
      advance_sum += o.advance;
      ++advances;
    }
    if (o.glyf.empty()) continue;
    x_min = inked ? std::min(x_min, o.x_min) : o.x_min;
    y_min = inked ? std::min(y_min, o.y_min) : o.y_min;
    x_max = inked ? std::max(x_max, o.x_max) : o.x_max;
    y_max = inked ? std::max(y_max, o.y_max) : o.y_max;
    inked = true;
    max_points = std::max(max_points, o.points);
    max_contours = std::max(max_contours, o.contours);
    min_left = std::min(min_left, o.x_min);
    min_right = std::min(min_right, o.advance - o.x_max);
    extent_max = std::max(extent_max, o.x_max);
  }
  loca.U32(static_cast<std::uint32_t>(glyf.Size()));
  if (!inked) min_left = min_right = 0;
  const auto glyphs = static_cast<unsigned>(outlines.size());

  std::map<std::string, std::string> tables;

  Bytes head;
  head.U32(0x00010000);
  head.U32(0x00010000);  // the font's revision
  head.U32(0);           // the whole font's check sum adjustment, set once the font is laid out
  head.U32(0x5F0F3CF5);
  head.U16(0x0009);  // the baseline at y = 0, and sizes rounded to whole pixels
  head.U16(static_cast<unsigned>(units_per_em));
  // No dates: the font is the same bytes whenever it is made.
  for (int i = 0; i < 4; ++i) head.U32(0);
  head.I16(x_min);
  head.I16(y_min);
  head.I16(x_max);
  head.I16(y_max);
  head.U16(0);                               // no style
  head.U16(static_cast<unsigned>(read.em));  // the one size it is drawn for
  head.I16(2);
  head.I16(1);  // long offsets in loca
  head.I16(0);
  tables["head"] = head.Data();

  Bytes hhea;
  hhea.U32(0x00010000);
  hhea.I16(ascender);
  hhea.I16(descender);
  hhea.I16(0);
  hhea.U16(static_cast<unsigned>(advance_max));
  hhea.I16(min_left);
  hhea.I16(min_right);
  hhea.I16(extent_max);
  hhea.I16(1);  // upright caret
  hhea.I16(0);
  hhea.I16(0);
  for (int i = 0; i < 5; ++i) hhea.I16(0);
  hhea.U16(glyphs);
  tables["hhea"] = hhea.Data();

  Bytes maxp;
  maxp.U32(0x00010000);
  maxp.U16(glyphs);
  maxp.U16(static_cast<unsigned>(max_points));
  maxp.U16(static_cast<unsigned>(max_contours));
  maxp.U16(0);
  maxp.U16(0);
  maxp.U16(2);
  for (int i = 0; i < 8; ++i) maxp.U16(0);
  tables["maxp"] = maxp.Data();

  char32_t first = 0xFFFF;
  char32_t last = 0;
  for (const auto& [code_point, glyph] : mapped) {
    first = std::min(first, code_point);
    last = std::max(last, std::min<char32_t>(code_point, 0xFFFF));
  }
  Bytes os2;
  os2.U16(4);
  os2.I16(advances > 0 ? static_cast<int>(advance_sum / advances) : 0);
  os2.U16(400);  // regular
  os2.U16(5);    // normal width
  os2.U16(0);    // may be embedded and installed
  const int em = units_per_em;
  for (const int value : {em * 2 / 3, em * 2 / 3, 0, em / 8, em * 2 / 3, em * 2 / 3, 0, em / 2}) {
    os2.I16(value);  // sub- and superscripts
  }
  os2.I16(kUnitsPerPixel);                     // strikeout, one pixel
  os2.I16(TopOf(outlines, mapped, U'x') / 2);  // at half the x-height
  os2.I16(0);
  for (int i = 0; i < 10; ++i) os2.U8(0);  // no PANOSE classification
  // Unicode ranges: Basic Latin, Latin-1 Supplement, Latin Extended-A, General Punctuation;
  // Currency Symbols.
  os2.U32(0x80000007);
  os2.U32(0x00000002);
  os2.U32(0);
  os2.U32(0);
  os2.Tag("    ");
  os2.U16(0x00C0);  // regular, and the typographic metrics below are the line's
  os2.U16(static_cast<unsigned>(first));
  os2.U16(static_cast<unsigned>(last));
  os2.I16(ascender);
  os2.I16(descender);
  os2.I16(0);
  os2.U16(static_cast<unsigned>(ascender));
  os2.U16(static_cast<unsigned>(-descender));
  os2.U32(1);  // code page 1252
  os2.U32(0);
  os2.I16(TopOf(outlines, mapped, U'x'));
  os2.I16(TopOf(outlines, mapped, U'H'));
  os2.U16(0);
  os2.U16(0x20);
  os2.U16(1);
  tables["OS/2"] = os2.Data();

  Bytes post;
  post.U32(0x00030000);  // no glyph names
  post.U32(0);
  post.I16(-kUnitsPerPixel);
  post.I16(kUnitsPerPixel);
  for (int i = 0; i < 5; ++i) post.U32(0);
  tables["post"] = post.Data();

  tables["cmap"] = CmapTable(mapped);
  tables["glyf"] = glyf.Data();
  tables["hmtx"] = hmtx.Data();
  tables["loca"] = loca.Data();
  const std::string size = std::to_string(read.height) + " pixels";
  std::string postscript_name;
  for (const char c : read.family) {
    if (c > ' ' && c < 0x7F) postscript_name += c;
  }
  tables["name"] = NameTable({
      {0, read.copyright},
      {1, read.family},
      {2, "Regular"},
      {3, read.family + ", the strike of " + size},
      {4, read.family},
      {5, "Version 1.0; the strike of " + size + " as outlines"},
      {6, postscript_name + "-Regular"},
      {13, "GNU Lesser General Public License, version 2.1 or later"},
  });

  // The table directory, its entries ordered by tag as std::map keeps them.
  Bytes font;
  const auto count = static_cast<unsigned>(tables.size());
  const auto [search, selector] = BinarySearchOf(count);
  font.U32(0x00010000);
  font.U16(count);
  font.U16(search * 16);
  font.U16(selector);
  font.U16(count * 16 - search * 16);
  std::size_t offset = 12 + 16 * tables.size();
  std::size_t head_offset = 0;
  for (const auto& [tag, bytes] : tables) {
    if (tag == "head") head_offset = offset;
    font.Append(tag);
    font.U32(CheckSum(bytes));
    font.U32(static_cast<std::uint32_t>(offset));
    font.U32(static_cast<std::uint32_t>(bytes.size()));
    offset += (bytes.size() + 3) / 4 * 4;
  }
  for (const auto& [tag, bytes] : tables) {
    font.Append(bytes);
    font.PadTo4();
  }
  font.PutU32(head_offset + 8, 0xB1B0AFBA - CheckSum(font.Data()));
  return font.Data();
}

}  // namespace strike_tool
