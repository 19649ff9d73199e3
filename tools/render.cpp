#include "tools/render.h"

#include "montage/machine_services.h"
#include "montage/run.h"
#include "shell/program.h"
#include "toolkit/bitmap.h"
#include "toolkit/canvas.h"
#include "toolkit/core/color.h"
#include "toolkit/core/pixel_scale.h"
#include "toolkit/error_report.h"
#include "toolkit/exceptions.h"
#include "toolkit/raster/raster_device.h"

namespace tools {

namespace {

// Stands in for the window and the user: the pointer stays above the stop row for the first
// `passes` stop tests and sits on it from then on, so exactly that many passes run.
class ScriptedServices : public montage::MachineServices {
 public:
  ScriptedServices(const RenderOptions& options, toolkit::MessageWording wording, int stop_row)
      : MachineServices(wording, options.seed), options_(options), stop_row_(stop_row) {}

  toolkit::TPoint PointerPosition() override {
    const bool above = stop_tests_++ < options_.passes;
    return {0, above ? stop_row_ - 1 : stop_row_};
  }
  // The window's outer size, as the form computes it from its client area and the window
  // manager's border.
  toolkit::TSize FormSize() override {
    const toolkit::BorderExtents& b = options_.border;
    return {options_.size.cx + b.left + b.right, options_.size.cy + b.top + b.bottom};
  }
  toolkit::TBitmap LoadPicture(const std::string&) override {
    return MachineServices::LoadPicture(options_.photo);
  }
  void Pause(std::int32_t steps) override {
    if (options_.pause) MachineServices::Pause(steps);
  }

 private:
  const RenderOptions& options_;
  int stop_row_;
  std::int64_t stop_tests_ = 0;
};

// Hands the sink the surface at each stage the run reports.
class Snapshots : public montage::RunObserver {
 public:
  Snapshots(const toolkit::Surface& surface, const SnapshotSink& on_snapshot)
      : surface_(surface), on_snapshot_(on_snapshot) {}

  void Drawn(std::int64_t passes) override { on_snapshot_(passes, surface_.Pixels()); }

 private:
  const toolkit::Surface& surface_;
  const SnapshotSink& on_snapshot_;
};

}  // namespace

RenderResult RenderMontage(const RenderOptions& options, const SnapshotSink& on_snapshot) {
  const shell::Program& program = *options.program;
  const montage::Variant& variant = program.variant;
  RenderResult result{toolkit::Surface(options.size.cx, options.size.cy, toolkit::clBtnFace), {}};
  toolkit::TCanvas canvas = toolkit::RasterCanvas(result.surface);
  ScriptedServices services(options, program.messages, variant.stop_row);
  Snapshots snapshots(result.surface, on_snapshot);
  try {
    montage::Run(variant, canvas, services, on_snapshot ? &snapshots : nullptr);
  } catch (const toolkit::Exception& e) {
    result.error = toolkit::ReportText(e);
  }
  return result;
}

toolkit::Pixmap Picture(const toolkit::Pixmap& pixels, const RenderOptions& options) {
  return toolkit::Scaled(pixels, options.scale);
}

}  // namespace tools
