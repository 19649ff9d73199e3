#include "tools/render_options.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string_view>

#include "shell/program.h"
#include "toolkit/forms/desktop_scale.h"

namespace tools {

namespace {

// Large enough for any screen, small enough that the surface's allocation stays reasonable.
constexpr int kMaxSide = 8192;

template <typename Number>
Number ParseNumber(const std::string& option, const std::string& text, Number low, Number high) {
  Number value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc{} || stop != end || value < low || value > high) {
    throw UsageError(option + ": expected a whole number from " + std::to_string(low) + " to " +
                     std::to_string(high) + ", got '" + text + "'");
  }
  return value;
}

toolkit::TSize ParseSize(const std::string& text) {
  const std::size_t x = text.find('x');
  if (x == std::string::npos) throw UsageError("--size: expected WxH, got '" + text + "'");
  return {ParseNumber("--size", text.substr(0, x), 1, kMaxSide),
          ParseNumber("--size", text.substr(x + 1), 1, kMaxSide)};
}

toolkit::BorderExtents ParseBorder(const std::string& text) {
  int sides[4] = {};
  std::size_t start = 0;
  for (int i = 0; i < 4; ++i) {
    const std::size_t comma = i < 3 ? text.find(',', start) : text.size();
    if (comma == std::string::npos)
      throw UsageError("--border: expected L,T,R,B, got '" + text + "'");
    sides[i] = ParseNumber("--border", text.substr(start, comma - start), 0, kMaxSide);
    start = comma + 1;
  }
  return {.left = sides[0], .top = sides[1], .right = sides[2], .bottom = sides[3]};
}

// What the older --variant gives, the number in a program's name, follows this.
constexpr std::string_view kNumberedAfter = "vorlenta";

// The program `prefix` + `name` names, of shell::kPrograms.
const shell::Program& NamedProgram(const std::string& option, const std::string& name,
                                   std::string_view prefix = "") {
  std::string names;
  for (const shell::Program* program : shell::kPrograms) {
    if (program->name.starts_with(prefix) && program->name.substr(prefix.size()) == name) {
      return *program;
    }
    if (!names.empty()) names += " or ";
    names += program->name.substr(prefix.size());
  }
  throw UsageError(option + ": expected " + names + ", got '" + name + "'");
}

}  // namespace

std::string RenderHelp() {
  const RenderOptions defaults;
  std::string programs;
  std::string numbers;
  for (const shell::Program* program : shell::kPrograms) {
    if (!programs.empty()) programs += " or ";
    programs += program->name;
    if (!numbers.empty()) numbers += '|';
    numbers += program->name.substr(kNumberedAfter.size());
  }
  std::string help =
      "One montage run on an offscreen surface, written as PNG.\n"
      "\n"
      "  --out FILE.png    where to write; an existing FILE must be a regular file\n"
      "  --program NAME    which program's run: ";
  help += programs;
  help += " (default ";
  help += defaults.program->name;
  help += ")\n  --variant ";
  help += numbers;
  help +=
      "     the same, by the number in the program's name\n"
      "  --size WxH        the surface, that is the window's client area (default ";
  help += std::to_string(defaults.size.cx) + "x" + std::to_string(defaults.size.cy);
  help +=
      ")\n"
      "  --border L,T,R,B  the window manager's border around it (default 0,0,0,0); a montage\n"
      "                    that follows the window's size takes the outer size, WxH plus the\n"
      "                    border\n"
      "  --passes N        photographs stamped before the pointer reaches the stop row"
      " (default 8)\n"
      "  --seed S          a fixed 32-bit seed (default: the clock)\n"
      "  --photo FILE      the photograph (default ";
  help += defaults.photo;
  help +=
      " in the current folder)\n"
      "  --pause           keep the counted pause between passes\n"
      "  --snapshots DIR   also write the surface after the fill and after every pass, as the\n"
      "                    window shows it then: DIR/pass-000.png, pass-001.png, ...\n"
      "  --scale N         write every pixel as an N x N square, as a screen at N times 96 dots\n"
      "                    per inch shows the window (1 to 8, default 1); the run is the same\n"
      "  -h, --help        show this help;  --version  show the version\n"
      "\n"
      "Exit status: 0 done, 1 the photograph failed (the PNG holds what was drawn),"
      " 2 usage error,\n"
      "3 the PNG could not be written.";
  return help;
}

RenderOptions ParseRenderOptions(const std::vector<std::string>& args) {
  RenderOptions options;
  bool have_out = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& option = args[i];
    if (option == "--help" || option == "-h" || option == "--version") {
      RenderOptions request;
      request.action = option == "--version" ? RenderAction::kVersion : RenderAction::kHelp;
      return request;
    }
    const auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size()) throw UsageError(option + ": missing value");
      return args[++i];
    };
    if (option == "--out") {
      options.out = value();
      if (options.out.empty()) throw UsageError("--out: empty file name");
      have_out = true;
    } else if (option == "--program") {
      options.program = &NamedProgram(option, value());
    } else if (option == "--variant") {
      // The older form, which scripts written for it keep: the number in the program's name.
      options.program = &NamedProgram(option, value(), kNumberedAfter);
    } else if (option == "--size") {
      options.size = ParseSize(value());
    } else if (option == "--border") {
      options.border = ParseBorder(value());
    } else if (option == "--passes") {
      options.passes =
          ParseNumber<std::int64_t>(option, value(), 0, std::numeric_limits<std::int32_t>::max());
    } else if (option == "--seed") {
      options.seed =
          ParseNumber<std::uint32_t>(option, value(), 0, std::numeric_limits<std::uint32_t>::max());
    } else if (option == "--photo") {
      options.photo = value();
    } else if (option == "--pause") {
      options.pause = true;
    } else if (option == "--snapshots") {
      options.snapshots_dir = value();
      if (options.snapshots_dir.empty()) throw UsageError("--snapshots: empty folder name");
    } else if (option == "--scale") {
      options.scale = ParseNumber(option, value(), 1, toolkit::kMaxDesktopScale);
    } else {
      throw UsageError("unknown option '" + option + "'");
    }
  }
  if (!have_out) throw UsageError("--out is required");
  if (std::max(options.size.cx, options.size.cy) > kMaxSide / options.scale) {
    throw UsageError("--scale: the picture would be more than " + std::to_string(kMaxSide) +
                     " pixels across");
  }
  return options;
}

}  // namespace tools
