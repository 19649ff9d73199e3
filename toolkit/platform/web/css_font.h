#pragma once
// A toolkit font as CSS names it, for the canvas and the page's controls alike, so that the corner
// text and the button's caption come from one face.

#include <string>
#include <string_view>

namespace toolkit {

// `height` as the layouts give it: negative for the character height in pixels. The browser falls
// back on its sans-serif face where the named one is missing, as a font mapper does.
std::string CssFont(std::string_view name, int height);

}  // namespace toolkit
