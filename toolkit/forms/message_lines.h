#pragma once
// How the standard error report lays out its message: lines wrapped at spaces, and a word too wide
// for any line broken between its characters, so no character is ever cut off. Plain logic, so
// that the wrapping can be tested without a display.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace toolkit {

// The width of a piece of text in pixels, as the report's font draws it.
using TextWidth = std::function<int(std::string_view utf8)>;

// The width to wrap at: `preferred`, widened for the message's widest word, but never beyond
// `widest`, where words are broken instead.
int WrapWidth(std::string_view text, int preferred, int widest, const TextWidth& width_of);

// The lines of `text`, each no wider than `max_width` unless it holds a single character: a line
// break starts a new line, a space where a line ends is dropped, and every other character is kept
// as it is, in order.
std::vector<std::string> WrapLines(std::string_view text, int max_width, const TextWidth& width_of);

}  // namespace toolkit
