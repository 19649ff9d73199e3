#pragma once
// Console output plus, at the end, each decode's time as a multiple of a memcpy of the same output
// size and of stb_image reading the same file. The ratios come from runs made side by side in one
// process, so machine speed cancels out; the absolute times do not carry over between machines.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bmp_bench {

// Benchmarks report under "decode/<picture>", "stb/<picture>" and "memcpy/<picture>".
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  explicit RatioReporter(std::vector<std::string> pictures) : pictures_(std::move(pictures)) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (run.run_type != Run::RT_Iteration && !median) continue;
      const double ns =
          run.GetAdjustedRealTime() * (run.time_unit == benchmark::kMillisecond   ? 1e6
                                       : run.time_unit == benchmark::kMicrosecond ? 1e3
                                       : run.time_unit == benchmark::kSecond      ? 1e9
                                                                                  : 1.0);
      (median ? median_ns_ : last_ns_)[run.run_name.function_name] = ns;
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    // With --benchmark_repetitions the median stands for the benchmark; otherwise its one run.
    auto time = [&](const std::string& name) {
      if (const auto it = median_ns_.find(name); it != median_ns_.end()) return it->second;
      if (const auto it = last_ns_.find(name); it != last_ns_.end()) return it->second;
      return -1.0;
    };
    std::printf("\n%-24s %12s %12s %10s %12s %10s\n", "picture", "decode ms", "memcpy ms",
                "x memcpy", "stb ms", "x stb");
    for (const std::string& picture : pictures_) {
      const double decode = time("decode/" + picture);
      const double copy = time("memcpy/" + picture);
      const double stb = time("stb/" + picture);
      if (decode < 0) continue;
      std::printf("%-24s %12.3f", picture.c_str(), decode / 1e6);
      if (copy > 0) {
        std::printf(" %12.3f %10.2f", copy / 1e6, decode / copy);
      } else {
        std::printf(" %12s %10s", "-", "-");
      }
      if (stb > 0) {
        std::printf(" %12.3f %10.2f", stb / 1e6, decode / stb);
      } else {
        std::printf(" %12s %10s", "-", "-");
      }
      std::printf("\n");
    }
    std::fflush(stdout);
  }

 private:
  std::vector<std::string> pictures_;
  std::map<std::string, double> median_ns_;  // per iteration, by benchmark name
  std::map<std::string, double> last_ns_;
};

}  // namespace bmp_bench
