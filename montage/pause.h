#pragma once

#include <cstdint>

namespace montage {

// Performs `steps` counting steps at full speed, every one really executed: the montage's only
// pacing. Nothing else is done meanwhile.
void CountedPause(std::int32_t steps);

}  // namespace montage
