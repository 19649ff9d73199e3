// Writes the programs' icon as a PNG, for the desktop's icon theme: icon_png OUT.png

#include <cstdio>
#include <exception>

#include "shell/resources/main_icon.h"
#include "shell/resources/xpm_pixels.h"
#include "tools/png_writer.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: icon_png OUT.png\n", stderr);
    return 2;
  }
  try {
    tools::WritePng(shell::XpmPixels(shell::kMainIcon), argv[1]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "icon_png: %s\n", e.what());
    return 1;
  }
  return 0;
}
