#pragma once

#include <array>

#include "toolkit/core/color.h"

namespace montage {

inline constexpr toolkit::TColor kBackground = toolkit::RGB(40, 167, 255);
inline constexpr toolkit::TColor kTextPen = toolkit::RGB(0, 0, 0);

// Frame n (1-based) is painted in kFrameColors[n - 1]; frame 5 repeats the background.
inline constexpr std::array<toolkit::TColor, 6> kFrameColors = {
    toolkit::RGB(255, 0, 0), toolkit::RGB(252, 128, 3),  toolkit::RGB(222, 254, 1),
    toolkit::RGB(0, 255, 0), toolkit::RGB(40, 167, 255), toolkit::RGB(230, 26, 215),
};

}  // namespace montage
