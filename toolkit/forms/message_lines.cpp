#include "toolkit/forms/message_lines.h"

#include <algorithm>

namespace toolkit {

namespace {

// The pieces of `text` between `separator`s; n separators give n + 1 pieces, empty ones included,
// so that joining them again gives back every character.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    if (end == std::string_view::npos) break;
    pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  pieces.push_back(text.substr(start));
  return pieces;
}

// Where the UTF-8 character starting at `i` ends.
std::size_t NextCharacter(std::string_view s, std::size_t i) {
  ++i;
  while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
  return i;
}

// The longest start of `word` that fits, and at least one character of it.
std::size_t FittingPrefix(std::string_view word, int max_width, const TextWidth& width_of) {
  std::size_t fits = NextCharacter(word, 0);
  while (fits < word.size()) {
    const std::size_t end = NextCharacter(word, fits);
    if (width_of(word.substr(0, end)) > max_width) break;
    fits = end;
  }
  return fits;
}

void WrapParagraph(std::string_view paragraph, int max_width, const TextWidth& width_of,
                   std::vector<std::string>& lines) {
  std::string line;
  bool line_started = false;  // an empty word still takes its space on the line
  for (std::string_view word : Split(paragraph, ' ')) {
    if (line_started) {
      const std::string joined = line + ' ' + std::string(word);
      if (width_of(joined) <= max_width) {
        line = joined;
        continue;
      }
      lines.push_back(line);
    }
    while (width_of(word) > max_width && NextCharacter(word, 0) < word.size()) {
      const std::size_t fits = FittingPrefix(word, max_width, width_of);
      lines.emplace_back(word.substr(0, fits));
      word.remove_prefix(fits);
    }
    line = std::string(word);
    line_started = true;
  }
  lines.push_back(line);
}

}  // namespace

int WrapWidth(std::string_view text, int preferred, int widest, const TextWidth& width_of) {
  int widest_word = 0;
  for (std::string_view paragraph : Split(text, '\n')) {
    for (std::string_view word : Split(paragraph, ' ')) {
      widest_word = std::max(widest_word, width_of(word));
    }
  }
  return std::min(std::max(preferred, widest_word), widest);
}

std::vector<std::string> WrapLines(std::string_view text, int max_width,
                                   const TextWidth& width_of) {
  std::vector<std::string> lines;
  for (std::string_view paragraph : Split(text, '\n')) {
    WrapParagraph(paragraph, max_width, width_of, lines);
  }
  return lines;
}

}  // namespace toolkit
