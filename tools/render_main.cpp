// vorlenta-render: one montage run on an offscreen surface, written out as PNG.
// Exit status: 0 the run ended normally; 1 the photograph failed (the PNG holds what was drawn);
// 2 usage error (nothing written); 3 the PNG could not be written.

#include <iostream>
#include <string>
#include <vector>

#include "toolkit/runtime_startup.h"
#include "tools/png_writer.h"
#include "tools/render.h"
#include "tools/render_options.h"

int main(int argc, char** argv) {
  toolkit::StartUpRuntime();

  tools::RenderOptions options;
  try {
    options = tools::ParseRenderOptions(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const tools::UsageError& e) {
    std::cerr << "vorlenta-render: " << e.what() << '\n' << tools::kRenderUsage << '\n';
    return 2;
  }

  const tools::RenderResult result = tools::RenderMontage(options);
  if (result.error) std::cerr << *result.error << '\n';
  try {
    tools::WritePng(result.surface.Pixels(), options.out);
  } catch (const std::exception& e) {
    std::cerr << "vorlenta-render: " << e.what() << '\n';
    return 3;
  }
  return result.error ? 1 : 0;
}
