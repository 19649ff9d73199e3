#include "shell/facts/troff.h"

#include <stdexcept>

namespace shell {

namespace {

struct Letter {
  std::string_view utf8;
  std::string_view escape;
};

// The letters the programs' texts use; a text with another one fails the build until it is added.
constexpr Letter kAccented[] = {{"é", "\\('e"}};

}  // namespace

std::string Troff(std::string_view text) {
  std::string out;
  while (!text.empty()) {
    const char c = text.front();
    if (static_cast<unsigned char>(c) < 0x80) {
      out += c == '\\' ? "\\e" : c == '"' ? "\\(dq" : std::string(1, c);
      text.remove_prefix(1);
      continue;
    }
    const Letter* letter = nullptr;
    for (const Letter& l : kAccented) {
      if (text.starts_with(l.utf8)) letter = &l;
    }
    if (letter == nullptr) {
      throw std::invalid_argument("no groff escape for the text at \"" + std::string(text) + "\"");
    }
    out += letter->escape;
    text.remove_prefix(letter->utf8.size());
  }
  return out;
}

}  // namespace shell
