// The counted pause, call after call, timed per step: built natively and for the browser from this
// one source, so web_figures.mjs can set the two side by side in one run. The first calls show what
// a freshly loaded WebAssembly module costs before the browser has optimised it.
//   pause_calls [STEPS [CALLS [WARM_UP]]]     (300000000, 6 and 0 unless told)
// WARM_UP steps are counted once, untimed, before the first call.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "montage/pause.h"

int main(int argc, char** argv) {
  const auto steps = static_cast<std::int32_t>(argc > 1 ? std::atol(argv[1]) : 300000000);
  const int calls = argc > 2 ? std::atoi(argv[2]) : 6;
  const auto warm_up = static_cast<std::int32_t>(argc > 3 ? std::atol(argv[3]) : 0);
  if (steps <= 0 || calls <= 0 || warm_up < 0) {
    std::fprintf(stderr, "usage: pause_calls [STEPS [CALLS [WARM_UP]]]\n");
    return 2;
  }
  montage::CountedPause(warm_up);
  for (int call = 1; call <= calls; ++call) {
    const auto start = std::chrono::steady_clock::now();
    montage::CountedPause(steps);
    const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
    std::printf("call %d: %d steps in %.1f ms, %.3f ns per step\n", call, steps, took.count() / 1e6,
                took.count() / steps);
  }
  return 0;
}
