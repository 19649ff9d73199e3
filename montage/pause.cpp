#include "montage/pause.h"

namespace montage {

void CountedPause(std::int64_t steps) {
  if (steps <= 0) return;
  // Counts down to zero, the shape compilers of the programs' time gave an empty counted loop: a
  // decrement and a branch, one step per cycle on every processor. Counting up with a compare runs
  // faster on cores that resolve a small add before execution, and the stamps would arrive early.
  // The empty asm claims to read and rewrite i in its register, so the optimiser can neither drop
  // the loop nor fold it into one jump; no memory access or call is added per step.
  for (std::int64_t i = steps; i != 0; --i) asm volatile("" : "+r"(i));
}

}  // namespace montage
