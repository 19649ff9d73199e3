#pragma once
// One montage run on an offscreen surface, with a scripted pointer.

#include <optional>
#include <string>

#include "toolkit/surface.h"
#include "tools/render_options.h"

namespace tools {

struct RenderResult {
  toolkit::Surface surface;
  // The error report's text when the photograph failed; what was drawn before it is kept.
  std::optional<std::string> error;
};

RenderResult RenderMontage(const RenderOptions& options);

}  // namespace tools
