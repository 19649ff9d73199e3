#include "montage/pause.h"

namespace montage {

void CountedPause(std::int32_t steps) {
  if (steps <= 0) return;
  // Counts down to zero, the shape compilers of the programs' time gave an empty counted loop: a
  // decrement and a branch, one step per cycle on every processor. Counting up with a compare runs
  // faster on cores that resolve a small add before execution, and the stamps would arrive early.
  // The counter is a machine word, so it lives in one register on 32-bit builds as on 64-bit ones;
  // a 64-bit counter would cost a 32-bit program a register pair and five instructions per step.
  // The empty asm claims to read and rewrite i in its register, so the optimiser can neither drop
  // the loop nor fold it into one jump; no memory access or call is added per step.
  for (std::intptr_t i = steps; i != 0; --i) asm volatile("" : "+r"(i));
}

}  // namespace montage
