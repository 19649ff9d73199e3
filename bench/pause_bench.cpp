// The counted pause against a hand-written dec/jnz loop, per step, at several lengths: the two
// should cost the same per step, and the pause's time should grow linearly with its length.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "montage/pause.h"

namespace {

// The tightest loop that performs n steps: one decrement and one taken branch each.
[[gnu::noinline]] void ReferenceLoop(std::int64_t n) {
  if (n <= 0) return;
#if defined(__x86_64__)
  asm volatile(
      "1:\n\t"
      "dec %0\n\t"
      "jnz 1b"
      : "+r"(n)
      :
      : "cc");
#else
  while (n-- > 0) asm volatile("" : "+r"(n));
#endif
}

void BM_CountedPause(benchmark::State& state) {
  const std::int64_t steps = state.range(0);
  for (auto _ : state) montage::CountedPause(steps);
  state.SetItemsProcessed(state.iterations() * steps);
}

void BM_ReferenceLoop(benchmark::State& state) {
  const std::int64_t steps = state.range(0);
  for (auto _ : state) ReferenceLoop(steps);
  state.SetItemsProcessed(state.iterations() * steps);
}

// Interleaved so that both loops see the same machine conditions.
BENCHMARK(BM_ReferenceLoop)
    ->Arg(1'000'000)
    ->Arg(10'000'000)
    ->Arg(100'000'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CountedPause)
    ->Arg(1'000'000)
    ->Arg(10'000'000)
    ->Arg(100'000'000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
