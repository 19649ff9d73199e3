#pragma once
// The sizes the two main windows' stored layouts give them. The units' layouts take them from
// here, and so do the offscreen renderer, which draws what vorlenta5's window shows, and the tests
// that check the windows.

#include "toolkit/core/rect.h"

namespace shell {

inline constexpr toolkit::TSize kImage5ClientSize{680, 442};
inline constexpr toolkit::TSize kImage4OuterSize{696, 480};

}  // namespace shell
