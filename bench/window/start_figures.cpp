#include "bench/window/start_figures.h"

#include <X11/Xlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "tests/e2e/child_process.h"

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

}  // namespace

void PrintStartAndIdleFigures(const std::string& display_name, const std::string& program) {
  Display* x = XOpenDisplay(display_name.c_str());
  XSelectInput(x, DefaultRootWindow(x), SubstructureNotifyMask);
  XSync(x, False);
  std::vector<double> ms;
  long idle_ticks = -1;
  for (int i = 0; i < 7; ++i) {
    e2e::ChildProcess::Options options;
    options.argv = {std::string(VORLENTA_BIN_DIR) + "/" + program};
    options.env = {{"DISPLAY", display_name}};
    const auto start = Clock::now();
    e2e::ChildProcess child(options);
    bool mapped = false;
    while (!mapped && duration<double>(Clock::now() - start).count() < 10) {
      while (XPending(x)) {
        XEvent e;
        XNextEvent(x, &e);
        if (e.type == MapNotify && e.xmap.event == DefaultRootWindow(x)) mapped = true;
      }
      if (!mapped) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    ms.push_back(duration<double, std::milli>(Clock::now() - start).count());
    if (i == 0) {
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
      const long before = CpuTicks(child.Pid());
      std::this_thread::sleep_for(std::chrono::seconds(3));
      idle_ticks = CpuTicks(child.Pid()) - before;
    }
  }
  std::sort(ms.begin(), ms.end());
  std::printf("%s: start to window mapped: median %.1f ms, best %.1f ms (%zu starts)\n",
              program.c_str(), ms[ms.size() / 2], ms.front(), ms.size());
  std::printf("%s: processor time while idle for 3 s: %ld ticks of %ld per second\n",
              program.c_str(), idle_ticks, sysconf(_SC_CLK_TCK));
  XCloseDisplay(x);
}
