#include "tools/render.h"

#include "montage/run.h"
#include "montage/system_services.h"
#include "shell/program.h"
#include "toolkit/bitmap.h"
#include "toolkit/canvas.h"
#include "toolkit/core/color.h"
#include "toolkit/error_report.h"
#include "toolkit/exceptions.h"
#include "toolkit/raster/raster_device.h"

namespace tools {

namespace {

// Stands in for the window and the user: the pointer stays above the stop row for the first
// `passes` stop tests and sits on it from then on, so exactly that many passes run.
class ScriptedServices : public montage::SystemServices {
 public:
  ScriptedServices(const RenderOptions& options, toolkit::Edition edition, int stop_row,
                   const toolkit::Surface& surface, const SnapshotSink& on_snapshot)
      : SystemServices(edition),
        options_(options),
        stop_row_(stop_row),
        surface_(surface),
        on_snapshot_(on_snapshot) {}

  // Every stop test but the first follows a pass: the surface is what the window shows then.
  toolkit::TPoint PointerPosition() override {
    if (stop_tests_ > 0) TakeSnapshot(stop_tests_);
    const bool above = stop_tests_++ < options_.passes;
    return {0, above ? stop_row_ - 1 : stop_row_};
  }
  // The first pass's first draw comes right after the fill and the corner text.
  double RandomFraction() override {
    if (snapshots_ == 0) TakeSnapshot(0);
    return SystemServices::RandomFraction();
  }
  // A run without passes: the fill and the text are all there is.
  void Finish() {
    if (snapshots_ == 0) TakeSnapshot(0);
  }
  // The window's outer size, as the form computes it from its client area and frame.
  toolkit::TSize FormSize() override {
    const toolkit::BorderExtents& f = options_.border;
    return {options_.size.cx + f.left + f.right, options_.size.cy + f.top + f.bottom};
  }
  void SeedRandom() override {
    if (options_.seed) {
      Generator().RandSeed(*options_.seed);
    } else {
      SystemServices::SeedRandom();
    }
  }
  toolkit::TBitmap LoadPicture(const std::string&) override {
    return SystemServices::LoadPicture(options_.photo);
  }
  void Pause(std::int32_t steps) override {
    if (options_.pause) SystemServices::Pause(steps);
  }

 private:
  void TakeSnapshot(std::int64_t index) {
    if (on_snapshot_) on_snapshot_(index, surface_.Pixels());
    ++snapshots_;
  }

  const RenderOptions& options_;
  int stop_row_;
  const toolkit::Surface& surface_;
  const SnapshotSink& on_snapshot_;
  std::int64_t stop_tests_ = 0;
  std::int64_t snapshots_ = 0;
};

}  // namespace

RenderResult RenderMontage(const RenderOptions& options, const SnapshotSink& on_snapshot) {
  const shell::Program& program = options.variant == 5 ? shell::kVorlenta5 : shell::kVorlenta4;
  const montage::Variant& variant = program.variant;
  RenderResult result{toolkit::Surface(options.size.cx, options.size.cy, toolkit::clBtnFace), {}};
  toolkit::TCanvas canvas = toolkit::RasterCanvas(result.surface);
  ScriptedServices services(options, program.edition, variant.stop_row, result.surface,
                            on_snapshot);
  try {
    montage::Run(variant, canvas, services);
  } catch (const toolkit::Exception& e) {
    result.error = toolkit::ReportText(e);
  }
  services.Finish();
  return result;
}

}  // namespace tools
