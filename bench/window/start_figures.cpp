#include "bench/window/start_figures.h"

#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::duration;

long CpuTicks(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(stat, line);
  // Fields after the command name, which is in parentheses and may hold spaces.
  std::istringstream rest(line.substr(line.rfind(')') + 2));
  std::string field;
  long utime = 0;
  long stime = 0;
  for (int i = 3; rest >> field; ++i) {
    if (i == 14) utime = std::stol(field);
    if (i == 15) {
      stime = std::stol(field);
      break;
    }
  }
  return utime + stime;
}

// A program started on the display DISPLAY names, its output kept out of the figures, and ended
// when this goes. The programs measured end on SIGTERM and start nothing of their own.
class StartedProgram {
 public:
  // A bare name is one of this build's programs.
  explicit StartedProgram(const std::string& program) {
    const std::string path = program.find('/') == std::string::npos
                                 ? std::string(VORLENTA_BIN_DIR) + "/" + program
                                 : program;
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&quiet, STDOUT_FILENO, STDERR_FILENO);
    char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
    const int error = posix_spawn(&pid_, path.c_str(), &quiet, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (error != 0) throw std::runtime_error("cannot start " + path);
  }
  ~StartedProgram() {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  StartedProgram(const StartedProgram&) = delete;
  StartedProgram& operator=(const StartedProgram&) = delete;

  pid_t Pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
};

// Watches the root window of its own connection for top-level windows being mapped.
class MapWatch {
 public:
  MapWatch() : x_(XOpenDisplay(nullptr)) {
    if (x_ == nullptr) throw std::runtime_error("cannot open the display DISPLAY names");
    XSelectInput(x_, DefaultRootWindow(x_), SubstructureNotifyMask);
    XSync(x_, False);
  }
  ~MapWatch() { XCloseDisplay(x_); }
  MapWatch(const MapWatch&) = delete;
  MapWatch& operator=(const MapWatch&) = delete;

  // Starts a program and waits until its first top-level window is mapped; `ms` becomes the time
  // from fork to then, or negative if no window is mapped within ten seconds. The program stops
  // when the result goes.
  std::unique_ptr<StartedProgram> Start(const std::string& program, double& ms) {
    Forget();
    const auto start = Clock::now();
    auto child = std::make_unique<StartedProgram>(program);
    const auto deadline = start + std::chrono::seconds(10);
    ms = -1;
    while (ms < 0 && Clock::now() < deadline) {
      while (XPending(x_)) {
        XEvent e;
        XNextEvent(x_, &e);
        if (e.type == MapNotify && e.xmap.event == DefaultRootWindow(x_)) {
          ms = duration<double, std::milli>(Clock::now() - start).count();
          break;
        }
      }
      // Sleeps until the server writes, so the watch takes no processor time from the program.
      pollfd connection{ConnectionNumber(x_), POLLIN, 0};
      if (ms < 0) poll(&connection, 1, 100);
    }
    return child;
  }

 private:
  // Drops what the previous program's windows left: their unmapping and destruction.
  void Forget() {
    XSync(x_, False);
    while (XPending(x_)) {
      XEvent e;
      XNextEvent(x_, &e);
    }
  }

  Display* x_;
};

}  // namespace

void PrintStartFigures(const std::vector<std::string>& programs, int rounds) {
  MapWatch watch;
  const std::size_t n = programs.size();
  std::vector<std::vector<double>> ms(n);
  for (int round = 0; round < rounds; ++round) {
    // Each round begins with the next program, so none always follows the same one.
    for (std::size_t k = 0; k < n; ++k) {
      const std::size_t p = (round + k) % n;
      double time = -1;
      watch.Start(programs[p], time);
      if (time >= 0) ms[p].push_back(time);
    }
  }
  double yardstick = 0;
  for (std::size_t p = 0; p < n; ++p) {
    std::vector<double>& times = ms[p];
    const char* name = programs[p].c_str();
    if (times.empty()) {
      std::printf("%s: start to window mapped: no window within 10 s\n", name);
      continue;
    }
    std::sort(times.begin(), times.end());
    const double median = times[times.size() / 2];
    std::printf("%s: start to window mapped: median %.1f ms, best %.1f ms (%zu starts)", name,
                median, times.front(), times.size());
    if (times.size() < static_cast<std::size_t>(rounds)) {
      std::printf(", %zu without a window", rounds - times.size());
    }
    if (p == 0) {
      yardstick = median;
    } else if (yardstick > 0) {
      std::printf(", %.2f x %s", median / yardstick, programs[0].c_str());
    }
    std::printf("\n");
  }
}

void PrintIdleFigures(const std::string& program) {
  MapWatch watch;
  double ms = -1;
  const auto child = watch.Start(program, ms);
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  const long before = CpuTicks(child->Pid());
  std::this_thread::sleep_for(std::chrono::seconds(3));
  const long idle_ticks = CpuTicks(child->Pid()) - before;
  std::printf("%s: processor time while idle for 3 s: %ld ticks of %ld per second\n",
              program.c_str(), idle_ticks, sysconf(_SC_CLK_TCK));
}
