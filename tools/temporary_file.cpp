#include "tools/temporary_file.h"

#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <cassert>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <mutex>
#include <system_error>

namespace tools {

namespace {

// A signal handler may only read what is already in memory: the one temporary file's name lives
// here, and g_armed says whether it names a file to remove.
char g_name[PATH_MAX];
volatile std::sig_atomic_t g_armed = 0;

constexpr int kCleanupSignals[] = {SIGHUP, SIGINT, SIGTERM, SIGXFSZ};

extern "C" void RemoveAndReraise(int signal_number) {
  // unlink, signal and raise are async-signal-safe. The signal stays blocked until the handler
  // returns, and is then delivered again with its default action: the program ends as it would
  // have, with the signal as its cause.
  if (g_armed != 0) ::unlink(g_name);
  ::signal(signal_number, SIG_DFL);
  ::raise(signal_number);
}

void InstallHandlers() {
  struct sigaction action {};
  action.sa_handler = RemoveAndReraise;
  ::sigemptyset(&action.sa_mask);
  for (const int s : kCleanupSignals) ::sigaddset(&action.sa_mask, s);
  for (const int s : kCleanupSignals) {
    struct sigaction previous {};
    ::sigaction(s, nullptr, &previous);
    // A signal the caller chose to ignore (nohup, a background job) stays ignored; an ignored
    // SIGXFSZ turns an oversized write into an EFBIG error, which is reported and cleaned up.
    if (previous.sa_handler == SIG_IGN) continue;
    ::sigaction(s, &action, nullptr);
  }
}

// Keeps the handlers out while the name and the file are out of step.
class CleanupSignalsBlocked {
 public:
  CleanupSignalsBlocked() {
    sigset_t set;
    ::sigemptyset(&set);
    for (const int s : kCleanupSignals) ::sigaddset(&set, s);
    ::sigprocmask(SIG_BLOCK, &set, &previous_);
  }
  ~CleanupSignalsBlocked() { ::sigprocmask(SIG_SETMASK, &previous_, nullptr); }
  CleanupSignalsBlocked(const CleanupSignalsBlocked&) = delete;
  CleanupSignalsBlocked& operator=(const CleanupSignalsBlocked&) = delete;

 private:
  sigset_t previous_;
};

[[noreturn]] void ThrowSystemError(int errno_value, const std::string& what) {
  throw std::system_error(errno_value, std::generic_category(), what);
}

}  // namespace

TemporaryFile::TemporaryFile(const std::string& destination) {
  static std::once_flag installed;
  std::call_once(installed, InstallHandlers);

  const std::filesystem::path path(destination);
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
  // Built by appending: GCC 12's -Wrestrict misreads "." + string at -O3.
  std::string hidden_name(".");
  hidden_name += path.filename().string();
  hidden_name += ".XXXXXX";
  const std::string pattern = (folder / hidden_name).string();
  if (pattern.size() >= sizeof g_name) ThrowSystemError(ENAMETOOLONG, pattern);

  const CleanupSignalsBlocked blocked;
  // One temporary file at a time: the handler knows of only one name.
  assert(g_armed == 0);
  pattern.copy(g_name, pattern.size());
  g_name[pattern.size()] = '\0';
  fd_ = ::mkostemp(g_name, O_CLOEXEC);
  if (fd_ < 0) ThrowSystemError(errno, pattern);
  name_ = g_name;
  g_armed = 1;
}

TemporaryFile::~TemporaryFile() {
  if (fd_ >= 0) ::close(fd_);
  if (renamed_) return;
  const CleanupSignalsBlocked blocked;
  ::unlink(name_.c_str());
  g_armed = 0;
}

void TemporaryFile::CloseAndRenameTo(const std::string& destination) {
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) ThrowSystemError(errno, name_);
  const CleanupSignalsBlocked blocked;
  if (::rename(name_.c_str(), destination.c_str()) != 0) ThrowSystemError(errno, destination);
  renamed_ = true;
  g_armed = 0;
}

}  // namespace tools
