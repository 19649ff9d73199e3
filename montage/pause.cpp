#include "montage/pause.h"

namespace montage {

void CountedPause(std::int64_t steps) {
  for (std::int64_t i = 1; i <= steps; ++i) {
    // The empty asm claims to read and rewrite i in its register, so the optimiser can neither
    // drop the loop nor fold it into one jump; no memory access or call is added per step.
    asm volatile("" : "+r"(i));
  }
}

}  // namespace montage
