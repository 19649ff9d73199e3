// The running program's file on Linux. POSIX gives a program no way to find its own file;
// argv[0] is whatever its starter chose.

#include <filesystem>

#include "toolkit/forms/platform.h"

namespace toolkit {

std::string ProgramFileName() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : program.filename().string();
}

}  // namespace toolkit
