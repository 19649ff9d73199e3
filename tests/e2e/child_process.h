#pragma once
// A program the tests start and always stop again: the destructor ends it (SIGTERM, then SIGKILL
// after a bounded wait), so a failing test leaves no X server or window behind.

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

class ChildProcess {
 public:
  struct Options {
    std::vector<std::string> argv;
    std::string working_directory;           // empty: the test's own
    std::map<std::string, std::string> env;  // added to the test's environment
    int keep_fd = -1;                        // a descriptor the child inherits, e.g. for -displayfd
    bool quiet = true;                       // output to /dev/null
    std::filesystem::path output;            // not empty: output to this file instead
  };

  explicit ChildProcess(const Options& options);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t Pid() const { return pid_; }
  // The file its output goes to; empty when it has none.
  const std::filesystem::path& Output() const { return output_; }
  bool Running();
  // The exit status once the child has ended by itself within `limit`; nullopt if it still runs.
  std::optional<int> WaitForExit(std::chrono::milliseconds limit);
  void Stop();

 private:
  pid_t pid_ = -1;
  std::filesystem::path output_;
  std::optional<int> status_;
};

}  // namespace e2e
