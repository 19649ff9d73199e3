#pragma once
// <windows.h> for the toolkit's Windows side and its tests, in any order among the toolkit's own
// headers. The API defines as macros names the toolkit declares itself (RGB and Get?Value, TextOut,
// DEFAULT_CHARSET); once <windows.h> is in they go, so those names keep the toolkit's meaning
// whichever header comes first. The toolkit's DEFAULT_CHARSET has the API's value, and text goes
// out through the API's explicit wide-character functions.

#include <windows.h>

// The API's own DEFAULT_CHARSET, under a name no toolkit header declares.
inline constexpr BYTE kApiDefaultCharset = DEFAULT_CHARSET;

#undef RGB
#undef GetRValue
#undef GetGValue
#undef GetBValue
#undef TextOut
#undef DEFAULT_CHARSET
