// The counted pause against two hand-written loops of the same number of steps, side by side in
// one process: `dec; jnz`, which every x86 core since the programs' time runs at one step per
// cycle, and an up-counting `add; cmp; jge`, which some cores run faster. The pause must cost what
// the first costs, whatever the processor; the table at the end gives the ratios.
//   build/default/bin/pause_bench [--benchmark_repetitions=3]

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <utility>

#include "montage/pause.h"

namespace {

// The hand-written loops count in a machine word, as the pause does.
[[gnu::noinline]] void DecJnzLoop(std::int32_t steps) {
  if (steps <= 0) return;
  std::intptr_t n = steps;
#if defined(__x86_64__) || defined(__i386__)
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

[[gnu::noinline]] void UpCountingLoop(std::int32_t steps) {
  if (steps <= 0) return;
  const std::intptr_t n = steps;
  std::intptr_t i = 1;
#if defined(__x86_64__) || defined(__i386__)
  asm volatile(
      "1:\n\t"
      "add $1, %0\n\t"
      "cmp %0, %1\n\t"
      "jge 1b"
      : "+r"(i)
      : "r"(n)
      : "cc");
#else
  for (; i <= n; ++i) asm volatile("" : "+r"(i));
#endif
}

template <void (*Loop)(std::int32_t)>
void BM_Loop(benchmark::State& state) {
  const auto steps = static_cast<std::int32_t>(state.range(0));
  for (auto _ : state) Loop(steps);
  state.SetItemsProcessed(state.iterations() * steps);
}

constexpr std::int32_t kSizes[] = {10'000'000, 100'000'000, 300'000'000};

// Each size's three loops run one after the other, so they see the same machine conditions.
void Register() {
  for (const std::int32_t steps : kSizes) {
    const std::string size = std::to_string(steps / 1'000'000) + "M";
    benchmark::RegisterBenchmark(("dec_jnz/" + size).c_str(), BM_Loop<DecJnzLoop>)
        ->Arg(steps)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("CountedPause/" + size).c_str(), BM_Loop<montage::CountedPause>)
        ->Arg(steps)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("add_cmp_jge/" + size).c_str(), BM_Loop<UpCountingLoop>)
        ->Arg(steps)
        ->Unit(benchmark::kMillisecond);
  }
}

// The console output, then each loop's time per step as a multiple of dec; jnz at the same size.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (run.error_occurred || (run.run_type != Run::RT_Iteration && !median)) continue;
      // Names look like "CountedPause/10M/10000000"; the loop and the size are the first two parts.
      const std::string& name = run.run_name.function_name;
      const auto slash = name.find('/');
      auto& slot = ms_[{name.substr(0, slash), name.substr(slash + 1)}];
      // Processor time: the machine is shared, and a loop preempted meanwhile is not slower.
      if (median || slot == 0) slot = run.GetAdjustedCPUTime();
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\n%-8s %12s %16s %10s %16s %10s\n", "steps", "dec;jnz ms", "CountedPause ms",
                "x dec;jnz", "add;cmp;jge ms", "x dec;jnz");
    for (const std::int32_t steps : kSizes) {
      const std::string size = std::to_string(steps / 1'000'000) + "M";
      const double reference = ms_[{"dec_jnz", size}];
      const double pause = ms_[{"CountedPause", size}];
      const double up = ms_[{"add_cmp_jge", size}];
      if (reference <= 0) continue;
      std::printf("%-8s %12.2f %16.2f %10.3f %16.2f %10.3f\n", size.c_str(), reference, pause,
                  pause / reference, up, up / reference);
    }
    std::fflush(stdout);
  }

 private:
  std::map<std::pair<std::string, std::string>, double> ms_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  Register();
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
