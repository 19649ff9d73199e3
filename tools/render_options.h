#pragma once
// The command line of vorlenta-render.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "montage/run.h"
#include "toolkit/rect.h"

namespace tools {

struct RenderOptions {
  std::string out;
  int variant = 5;
  toolkit::TSize size{680, 442};
  std::int64_t passes = 8;
  std::optional<std::uint32_t> seed;  // nullopt: seeded from the clock, like the programs
  std::string photo = montage::kPhotoFileName;
  bool pause = false;
};

class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr const char* kRenderUsage =
    "usage: vorlenta-render --out FILE.png [--variant 5|4] [--size WxH] [--passes N] [--seed S]"
    " [--photo FILE] [--pause]";

// args excludes the program name. Throws UsageError with a one-line reason.
RenderOptions ParseRenderOptions(const std::vector<std::string>& args);

}  // namespace tools
