#include "tests/e2e_windows/wine.h"

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

namespace e2e {

namespace {

using namespace std::chrono_literals;

// Making a prefix takes wineboot some fifteen seconds, more on a busy machine.
constexpr std::chrono::seconds kPrefixLimit = 180s;
constexpr std::chrono::seconds kReaderLimit = 30s;
// The registry search walks the whole registry, which is work, not a wait: for the 32-bit reader
// under qemu with the cores busy it took longer than kReaderLimit.
constexpr std::chrono::seconds kSearchLimit = 300s;

// The machine a Windows program was built for: its PE header's first field.
std::string ArchitectureOf(const std::filesystem::path& exe) {
  if (!std::filesystem::exists(exe)) throw std::runtime_error("no " + exe.string());
  std::ifstream in(exe, std::ios::binary);
  const auto read = [&](std::streamoff at, int bytes) {
    in.seekg(at);
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) value |= static_cast<std::uint32_t>(in.get() & 0xFF) << (8 * i);
    if (!in) throw std::runtime_error("not a Windows program: " + exe.string());
    return value;
  };
  const std::uint32_t pe = read(0x3C, 4);  // where the PE header starts
  switch (read(pe + 4, 2)) {
    case 0x8664:
      return "win64";
    case 0x014C:
      return "win32";
  }
  throw std::runtime_error("a Windows program for no Wine here: " + exe.string());
}

ChildProcess::Options Command(std::vector<std::string> argv,
                              std::map<std::string, std::string> env = {},
                              std::filesystem::path folder = {}) {
  ChildProcess::Options options;
  options.argv = std::move(argv);
  options.env = std::move(env);
  options.working_directory = folder.string();
  return options;
}

int RunToEnd(const ChildProcess::Options& options, std::chrono::seconds limit) {
  ChildProcess child(options);
  const auto status = child.WaitForExit(limit);
  if (!status) throw std::runtime_error(options.argv.front() + " did not finish");
  return *status;
}

// The server wine-run starts for both architectures: a native program even where the 32-bit Wine
// runs translated by qemu-i386.
constexpr const char* kWineServer = "/usr/lib/wine/wineserver64";

}  // namespace

std::filesystem::path WindowsBuildFolder() {
  const char* folder = std::getenv("VORLENTA_WINDOWS_BUILD");
  return folder ? std::filesystem::absolute(folder) : std::filesystem::path();
}

Wine::Wine(const std::filesystem::path& build, const std::string& display_name)
    : bin_(build / "bin"), display_name_(display_name) {
  arch_ = ArchitectureOf(bin_ / "window_reader.exe");
  std::string pattern = (std::filesystem::temp_directory_path() / "vorlenta-wine-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  scratch_ = pattern;
  prefix_ = scratch_ / "prefix";

  // The build's own prefix, which its unit tests share, is made once; a copy takes a moment.
  const std::filesystem::path shared = build / "wineprefix";
  if (!std::filesystem::exists(shared / ".complete")) {
    RunToEnd(Command({VORLENTA_WINE_RUN, shared.string(), arch_, "cmd.exe", "/c", "exit", "0"}),
             kPrefixLimit);
  }
  std::filesystem::copy(
      shared, prefix_,
      std::filesystem::copy_options::recursive | std::filesystem::copy_options::copy_symlinks);
  // A server that stays up between the programs saves each start its own server.
  RunToEnd(Command({kWineServer, "-p"}, {{"WINEPREFIX", prefix_.string()}}), 10s);

  // The desktop, too, must stay up. Wine closes a desktop (takes its name away and tells its
  // process to quit) a second after the threads of the programs on it have come down to as many as
  // that process runs: between two tests, and, while that process is still starting, even when a
  // reader ends beside a running program. A program that comes in that second finds the desktop
  // going (its CreateWindowExW fails); a reader that comes after opens a new desktop of the same
  // name, where the program's windows are not; and each new desktop process costs more than a
  // program's own start under qemu on a busy machine. Opened here, and held by a reader that
  // stays, the desktop and Wine's system processes (services, devices) start once, within the
  // prefix's limit rather than inside the first test's wait for its window.
  const std::filesystem::path held = scratch_ / "desktop-held.txt";
  std::vector<std::string> argv = WineCommand("window_reader");
  argv.insert(argv.end(), {WindowsPath(held), "hold", "-"});
  desktop_holder_ = std::make_unique<ChildProcess>(Printing(argv, "desktop"));
  outputs_.clear();  // TakeOutputs names the desktop's output first, always
  const auto deadline = std::chrono::steady_clock::now() + kPrefixLimit;
  while (!std::filesystem::exists(held)) {
    if (!desktop_holder_->Running() || std::chrono::steady_clock::now() >= deadline) {
      // No destructor runs for an object not made: the server, which would stay, goes here.
      ShutDown();
      throw std::runtime_error("Wine's desktop did not open on " + display_name_);
    }
    std::this_thread::sleep_for(50ms);
  }
}

Wine::~Wine() { ShutDown(); }

void Wine::ShutDown() {
  desktop_holder_.reset();
  try {
    RunToEnd(Command({kWineServer, "-k"}, {{"WINEPREFIX", prefix_.string()}}), 10s);
  } catch (const std::exception&) {
    // Nothing more to stop: the folder goes anyway.
  }
  std::error_code ignored;
  std::filesystem::remove_all(scratch_, ignored);
}

std::vector<std::string> Wine::WineCommand(const std::string& program) const {
  return {VORLENTA_WINE_RUN, prefix_.string(), arch_, (bin_ / (program + ".exe")).string()};
}

std::map<std::string, std::string> Wine::Environment() const {
  // A UTF-8 locale, as a user's desktop has: Wine decodes command lines and encodes window
  // titles for X by it.
  return {{"DISPLAY", display_name_}, {"LC_ALL", "C.UTF-8"}};
}

ChildProcess::Options Wine::Printing(std::vector<std::string> argv, const std::string& name,
                                     const std::filesystem::path& folder) {
  ChildProcess::Options options = e2e::Command(std::move(argv), Environment(), folder);
  // Wine's errors, its fixmes left out: wine-run would otherwise silence Wine altogether.
  options.env["WINEDEBUG"] = "-all,err+all";
  // Numbered, as a test may start the same program twice.
  options.output = scratch_ / (name + "-" + std::to_string(++printing_) + ".txt");
  outputs_.push_back(options.output);
  return options;
}

std::unique_ptr<ChildProcess> Wine::Start(const std::string& name,
                                          const std::filesystem::path& folder) {
  return std::make_unique<ChildProcess>(Printing(WineCommand(name), name, folder));
}

std::vector<std::filesystem::path> Wine::TakeOutputs() {
  std::vector<std::filesystem::path> taken{desktop_holder_->Output()};
  taken.insert(taken.end(), outputs_.begin(), outputs_.end());
  outputs_.clear();
  return taken;
}

std::optional<std::string> Wine::Read(const std::string& what, const std::string& argument) {
  static int serial = 0;
  const std::filesystem::path out = scratch_ / ("reader-" + std::to_string(++serial) + ".txt");
  std::vector<std::string> argv = WineCommand("window_reader");
  argv.insert(argv.end(), {WindowsPath(out), what, argument});
  const int status =
      RunToEnd(e2e::Command(argv, Environment()), what == "registry" ? kSearchLimit : kReaderLimit);
  if (status == 1) return std::nullopt;
  if (status != 0) throw std::runtime_error("window_reader failed on " + what + " " + argument);
  std::ifstream in(out, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

int Wine::Run(const std::vector<std::string>& command, std::chrono::seconds limit) {
  std::vector<std::string> argv = {VORLENTA_WINE_RUN, prefix_.string(), arch_};
  argv.insert(argv.end(), command.begin(), command.end());
  return RunToEnd(Printing(argv, command.front()), limit);
}

std::filesystem::path Wine::LinuxPath(const std::string& windows_path) const {
  if (windows_path.size() < 3 ||
      (windows_path.compare(0, 3, "C:\\") != 0 && windows_path.compare(0, 3, "c:\\") != 0)) {
    throw std::runtime_error("not a path on drive C: " + windows_path);
  }
  std::string rest = windows_path.substr(3);
  for (char& c : rest) {
    if (c == '\\') c = '/';
  }
  return DriveC() / rest;
}

std::string Wine::WindowsPath(const std::filesystem::path& path) {
  std::string out = "Z:" + std::filesystem::absolute(path).lexically_normal().string();
  for (char& c : out) {
    if (c == '/') c = '\\';
  }
  return out;
}

}  // namespace e2e
