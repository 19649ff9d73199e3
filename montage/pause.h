#pragma once

#include <cstdint>

namespace montage {

// Counts from 1 to steps at full speed, every step really executed: the montage's only pacing.
void CountedPause(std::int64_t steps);

}  // namespace montage
