// Writes the programs' icon as a PNG, for the desktop's icon theme: icon_png OUT.png

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <exception>
#include <system_error>

#include "shell/resources/main_icon.h"
#include "toolkit/png/png_writer.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: icon_png OUT.png\n", stderr);
    return 2;
  }
  const char* out = argv[1];
  const int fd = ::open(out, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  try {
    if (fd < 0) throw std::system_error(errno, std::generic_category(), out);
    png::Write(shell::MainIcon(), fd);
    if (::close(fd) != 0) throw std::system_error(errno, std::generic_category(), out);
  } catch (const std::exception& e) {
    // A build step's output: a half-written icon must not pass for a made one at the next build.
    if (fd >= 0) ::unlink(out);
    std::fprintf(stderr, "icon_png: %s\n", e.what());
    return 1;
  }
  return 0;
}
