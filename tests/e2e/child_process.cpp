#include "tests/e2e/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace e2e {

ChildProcess::ChildProcess(const Options& options) : output_(options.output) {
  if (options.argv.empty()) throw std::invalid_argument("no program to start");
  std::vector<char*> argv;
  for (const auto& arg : options.argv) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  // Opened here, so that a file that cannot be written fails the test rather than the child.
  const int output =
      output_.empty() ? -1 : open(output_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (!output_.empty() && output < 0) {
    throw std::runtime_error("cannot write " + output_.string());
  }

  pid_ = fork();
  if (pid_ < 0) {
    if (output >= 0) close(output);
    throw std::runtime_error("fork failed");
  }
  if (pid_ == 0) {
    // Its own process group, so stopping it also stops anything it started.
    setpgid(0, 0);
    if (!options.working_directory.empty() && chdir(options.working_directory.c_str()) != 0) {
      _exit(126);
    }
    for (const auto& [name, value] : options.env) setenv(name.c_str(), value.c_str(), 1);
    if (output >= 0) {
      dup2(output, STDOUT_FILENO);
      dup2(output, STDERR_FILENO);
    } else if (options.quiet) {
      const int null = open("/dev/null", O_RDWR);
      dup2(null, STDOUT_FILENO);
      dup2(null, STDERR_FILENO);
    }
    if (options.keep_fd >= 0) fcntl(options.keep_fd, F_SETFD, 0);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  if (output >= 0) close(output);
}

ChildProcess::~ChildProcess() { Stop(); }

bool ChildProcess::Running() { return !WaitForExit(std::chrono::milliseconds(0)).has_value(); }

std::optional<int> ChildProcess::WaitForExit(std::chrono::milliseconds limit) {
  if (status_) return status_;
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (true) {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      return status_;
    }
    if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

void ChildProcess::Stop() {
  if (pid_ <= 0 || status_) return;
  kill(-pid_, SIGTERM);
  kill(pid_, SIGTERM);
  if (!WaitForExit(std::chrono::seconds(3))) {
    kill(-pid_, SIGKILL);
    kill(pid_, SIGKILL);
    WaitForExit(std::chrono::seconds(3));
  }
}

}  // namespace e2e
