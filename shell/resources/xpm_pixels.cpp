/*
 * Turns an XPM string array into a pixmap in one pass: the values line sizes everything, the
 * colour lines fill a table indexed by key character, and each row is then looked up in that
 * table. Input outside the supported subset throws, so no partly filled picture is returned.
 */
#include "shell/resources/xpm_pixels.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

namespace shell {

namespace {

std::optional<toolkit::TColor> ParseHexColour(const char* text) {
  if (std::strlen(text) != 7 || text[0] != '#') return std::nullopt;
  unsigned r = 0;
  unsigned g = 0;
  unsigned b = 0;
  char rest = 0;
  // Three conversions mean that no text was left for the final %c; #FF8000 gives 255, 128 and 0.
  if (std::sscanf(text + 1, "%2x%2x%2x%c", &r, &g, &b, &rest) != 3) return std::nullopt;
  return toolkit::RGB(static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                      static_cast<std::uint8_t>(b));
}

}  // namespace

// The array carries no length, so it must really hold 1 + colours + height strings.
toolkit::Pixmap XpmPixels(const char* const* xpm) {
  int width = 0;
  int height = 0;
  int colours = 0;
  int chars_per_pixel = 0;
  char rest = 0;
  // The trailing %c catches extra fields, such as a hotspot, by raising the count to 5.
  if (std::sscanf(xpm[0], "%d %d %d %d %c", &width, &height, &colours, &chars_per_pixel, &rest) !=
          4 ||
      width <= 0 || height <= 0 || colours <= 0 || colours > 256 || chars_per_pixel != 1) {
    throw XpmError(std::string("xpm: unsupported values line \"") + xpm[0] + '"');
  }

  // An empty entry marks an undeclared key; a repeated key keeps its last colour.
  std::array<std::optional<toolkit::TColor>, 256> palette{};
  for (int i = 1; i <= colours; ++i) {
    const char* line = xpm[i];
    // "<key> c #RRGGBB"
    if (std::strlen(line) < 4 || std::strncmp(line + 1, " c ", 3) != 0) {
      throw XpmError(std::string("xpm: unsupported colour line \"") + line + '"');
    }
    const std::optional<toolkit::TColor> colour = ParseHexColour(line + 4);
    if (!colour) throw XpmError(std::string("xpm: unsupported colour \"") + line + '"');
    palette[static_cast<unsigned char>(line[0])] = colour;
  }

  toolkit::Pixmap pixels(width, height);
  for (int y = 0; y < height; ++y) {
    // Rows follow the colour lines: with 16 colours, row 0 is xpm[17].
    const char* row = xpm[1 + colours + y];
    if (std::strlen(row) != static_cast<std::size_t>(width)) {
      throw XpmError("xpm: row " + std::to_string(y) + " is not " + std::to_string(width) +
                     " pixels wide");
    }
    for (int x = 0; x < width; ++x) {
      const auto& colour = palette[static_cast<unsigned char>(row[x])];
      if (!colour) throw XpmError("xpm: row " + std::to_string(y) + " uses an undeclared colour");
      pixels.Row(y)[x] = *colour;
    }
  }
  return pixels;
}

}  // namespace shell
