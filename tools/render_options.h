#pragma once
// The command line of vorlenta-render.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "montage/run.h"
#include "shell/program.h"
#include "toolkit/core/rect.h"

namespace tools {

enum class RenderAction { kRender, kHelp, kVersion };

struct RenderOptions {
  RenderAction action = RenderAction::kRender;
  std::string out;
  // Whose run: one of shell::kPrograms.
  const shell::Program* program = &shell::kVorlenta5;
  // The window's client area.
  toolkit::TSize size{shell::kVorlenta5ClientArea.ClientWidth,
                      shell::kVorlenta5ClientArea.ClientHeight};
  // What a window manager adds around the window: a montage that follows the window's size takes
  // its W and H as the surface plus this.
  toolkit::BorderExtents border;
  std::int64_t passes = 8;
  std::optional<std::uint32_t> seed;  // nullopt: seeded from the clock, like the programs
  std::string photo = montage::kPhotoFileName;
  bool pause = false;
  // Empty: none. Else a folder that also receives the surface after the fill and after every pass.
  std::string snapshots_dir;
  // Each of the surface's pixels is written as a square this many pixels across, as a window on a
  // dense screen shows it; the run itself is the same.
  int scale = 1;
};

class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr const char* kRenderUsage =
    "usage: vorlenta-render --out FILE.png [--program NAME] [--size WxH] [--border L,T,R,B]\n"
    "                       [--passes N] [--seed S] [--photo FILE] [--pause] [--snapshots DIR]\n"
    "                       [--scale N]\n"
    "       vorlenta-render --help | --version";

// The help: the options, with the programs shell::kPrograms describes and the defaults they give,
// and the exit statuses.
std::string RenderHelp();

// args excludes the program name. --help, -h and --version end the reading: what follows them is
// not looked at. Throws UsageError with a one-line reason.
RenderOptions ParseRenderOptions(const std::vector<std::string>& args);

}  // namespace tools
