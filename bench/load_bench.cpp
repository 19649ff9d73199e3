// Loading a 1 x 1 picture followed by a sparse tail of almost 1 GiB, side by side: TBitmap, which
// reads the headers and then only the bytes the picture needs, against reading the whole file
// first and decoding that, the obvious way, whose memory grows with the file rather than the
// picture. peak_rss_MiB is the process's peak resident size after each benchmark; the
// tail-reading one runs last so it cannot hide the other.
//   build/default/bin/load_bench

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "toolkit/bitmap.h"
#include "toolkit/bmp/bmp_decoder.h"

namespace {

constexpr std::uint64_t kFileBytes = (std::uint64_t{1} << 30) - 4096;

// A 24-bit 1 x 1 picture: 54 bytes of headers and one padded row.
std::vector<char> OnePixelBmp() {
  std::vector<char> b(58, 0);
  const auto put32 = [&](std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>(v >> (8 * i));
  };
  b[0] = 'B';
  b[1] = 'M';
  put32(2, 58);
  put32(10, 54);
  put32(14, 40);
  put32(18, 1);
  put32(22, 1);
  b[26] = 1;
  b[28] = 24;
  b[54] = 30;
  b[55] = 20;
  b[56] = 10;
  return b;
}

const std::string& TailedFile() {
  static const std::string path = [] {
    std::string folder = (std::filesystem::temp_directory_path() / "load-bench-XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr) std::abort();
    const std::string file = folder + "/tailed.bmp";
    const std::vector<char> bytes = OnePixelBmp();
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<long>(bytes.size()));
    if (::truncate(file.c_str(), static_cast<off_t>(kFileBytes)) != 0) std::abort();
    std::atexit(
        [] { std::filesystem::remove_all(std::filesystem::path(TailedFile()).parent_path()); });
    return file;
  }();
  return path;
}

void ReportPeak(benchmark::State& state) {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

void BM_LoadFromFile(benchmark::State& state) {
  const std::string& file = TailedFile();
  for (auto _ : state) {
    toolkit::TBitmap picture(toolkit::MessageWording::Detailed);
    picture.LoadFromFile(file);
    benchmark::DoNotOptimize(picture.Pixels().Row(0));
  }
  ReportPeak(state);
}
BENCHMARK(BM_LoadFromFile)->Unit(benchmark::kMillisecond);

void BM_ReadWholeFileThenDecode(benchmark::State& state) {
  const std::string& file = TailedFile();
  for (auto _ : state) {
    std::vector<std::uint8_t> bytes(kFileBytes);
    std::ifstream(file, std::ios::binary)
        .read(reinterpret_cast<char*>(bytes.data()), static_cast<long>(bytes.size()));
    toolkit::Pixmap picture;
    bmp::Decode(bytes, picture);
    benchmark::DoNotOptimize(picture.Row(0));
  }
  ReportPeak(state);
}
BENCHMARK(BM_ReadWholeFileThenDecode)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
