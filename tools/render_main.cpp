// vorlenta-render: one montage run on an offscreen surface, written out as PNG.
// Exit status: 0 the run ended normally; 1 the photograph failed (the PNG holds what was drawn);
// 2 usage error (nothing written); 3 the PNG could not be written.

#include <iostream>
#include <string>
#include <vector>

#include "toolkit/runtime_startup.h"
#include "tools/output_file.h"
#include "tools/png_file.h"
#include "tools/render.h"
#include "tools/render_options.h"
#include "tools/snapshots_folder.h"

namespace {

constexpr int kDone = 0;
constexpr int kPhotographFailed = 1;
constexpr int kUsageError = 2;
constexpr int kOutputFailed = 3;

}  // namespace

int main(int argc, char** argv) {
  toolkit::StartUpRuntime();

  tools::RenderOptions options;
  try {
    options = tools::ParseRenderOptions(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const tools::UsageError& e) {
    std::cerr << "vorlenta-render: " << e.what() << '\n' << tools::kRenderUsage << '\n';
    return kUsageError;
  }
  switch (options.action) {
    case tools::RenderAction::kHelp:
      std::cout << tools::kRenderUsage << "\n\n" << tools::RenderHelp() << '\n';
      return kDone;
    case tools::RenderAction::kVersion:
      std::cout << "vorlenta-render " << VORLENTA_VERSION << '\n';
      return kDone;
    case tools::RenderAction::kRender:
      break;
  }

  try {
    // Before the run too, so that a path that will be refused costs nothing.
    tools::CheckOutput(options.out, options.photo);
    tools::SnapshotSink on_snapshot;
    if (!options.snapshots_dir.empty()) {
      tools::MakeSnapshotsFolder(options.snapshots_dir);
      on_snapshot = [&](std::int64_t index, const toolkit::Pixmap& pixels) {
        tools::WritePngFile(tools::Picture(pixels, options),
                            tools::SnapshotPath(options.snapshots_dir, index), options.photo);
      };
    }
    const tools::RenderResult result = tools::RenderMontage(options, on_snapshot);
    if (result.error) std::cerr << *result.error << '\n';
    tools::WritePngFile(tools::Picture(result.surface.Pixels(), options), options.out,
                        options.photo);
    return result.error ? kPhotographFailed : kDone;
  } catch (const tools::OutputError& e) {
    std::cerr << "vorlenta-render: " << e.what() << '\n';
    return kOutputFailed;
  }
}
