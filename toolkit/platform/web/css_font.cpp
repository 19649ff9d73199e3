#include "toolkit/platform/web/css_font.h"

#include <cstdlib>

namespace toolkit {

std::string CssFont(std::string_view name, int height) {
  std::string family;
  for (const char c : name) {
    // Inside CSS quotes, a quote or a backslash would end the name or escape what follows.
    if (c != '"' && c != '\\') family += c;
  }
  // A positive height counts the cell with its internal leading, about a fifth of it.
  const int pixels = height < 0 ? -height : height * 4 / 5;
  return std::to_string(pixels) + "px \"" + family + "\", sans-serif";
}

}  // namespace toolkit
