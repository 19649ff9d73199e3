#pragma once
// Text for a manual page's source: what the page shows as `text` once groff has read it.

#include <string>
#include <string_view>

namespace shell {

// `text` is UTF-8. Backslashes and double quotes are escaped, so the result may stand inside a
// quoted macro argument; accented letters become groff's escapes, which every output device
// renders. Throws std::invalid_argument on a character outside ASCII that it has no escape for.
std::string Troff(std::string_view text);

}  // namespace shell
