#pragma once
// The two montage variants: everything that differs between vorlenta5 and vorlenta4's run.

#include <cstdint>
#include <optional>

#include "toolkit/core/rect.h"

namespace montage {

struct Variant {
  // nullopt: W and H are the form's outer size, read whenever a step needs them.
  std::optional<toolkit::TSize> fixed_area;
  // nullopt: the stamps' placement range follows W and H (W - 287, H - 216).
  std::optional<toolkit::TSize> fixed_placement;
  std::int32_t pause_steps;
  int stop_row;  // the run ends once the pointer's screen y is at least this
};

inline constexpr Variant kVariant5{
    .fixed_area = std::nullopt,
    .fixed_placement = std::nullopt,
    .pause_steps = 300'000'000,
    .stop_row = 400,
};

inline constexpr Variant kVariant4{
    .fixed_area = toolkit::TSize{1024, 768},
    .fixed_placement = toolkit::TSize{800, 450},
    .pause_steps = 100'000'000,
    .stop_row = 400,
};

}  // namespace montage
