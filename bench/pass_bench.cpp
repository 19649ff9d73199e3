// The work of a montage pass apart from its pause: loading and decoding the sample photograph,
// and stamping it on a window-sized surface; and whole offscreen runs, whose growth per pass is
// the per-pass cost.

#include <benchmark/benchmark.h>

#include "shell/program.h"
#include "toolkit/bitmap.h"
#include "toolkit/canvas.h"
#include "toolkit/raster/raster_device.h"
#include "toolkit/raster/surface.h"
#include "toolkit/runtime_startup.h"
#include "tools/render.h"

namespace {

void BM_LoadSamplePhotograph(benchmark::State& state) {
  for (auto _ : state) {
    toolkit::TBitmap picture(toolkit::MessageWording::Detailed);
    picture.LoadFromFile(VORLENTA_SAMPLE_PHOTO);
    benchmark::DoNotOptimize(picture.Pixels().Row(0));
  }
}
BENCHMARK(BM_LoadSamplePhotograph)->Unit(benchmark::kMicrosecond);

void BM_StampPass(benchmark::State& state) {
  toolkit::Surface surface(shell::kVorlenta5ClientArea.ClientWidth,
                           shell::kVorlenta5ClientArea.ClientHeight, toolkit::clBtnFace);
  toolkit::TCanvas canvas = toolkit::RasterCanvas(surface);
  int x = 0;
  for (auto _ : state) {
    toolkit::TBitmap picture(toolkit::MessageWording::Detailed);
    picture.LoadFromFile(VORLENTA_SAMPLE_PHOTO);
    canvas.Draw(x, 100, picture);
    x = (x + 37) % 394;
  }
  benchmark::DoNotOptimize(surface.At(0, 0));
}
BENCHMARK(BM_StampPass)->Unit(benchmark::kMicrosecond);

void BM_RenderMontage(benchmark::State& state) {
  tools::RenderOptions options;
  options.passes = state.range(0);
  options.seed = 1;
  options.photo = VORLENTA_SAMPLE_PHOTO;
  for (auto _ : state) {
    const tools::RenderResult result = tools::RenderMontage(options);
    benchmark::DoNotOptimize(result.surface.At(0, 0));
  }
}
BENCHMARK(BM_RenderMontage)->Arg(0)->Arg(8)->Arg(64)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // As the programs run: with the allocator tuned for a picture allocated and freed every pass.
  toolkit::StartUpRuntime();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
