// Writes the programs' icon as a Windows icon file, for their icon resource: icon_ico OUT.ico

#include <cstdio>
#include <exception>
#include <fstream>

#include "shell/resources/main_icon.h"
#include "shell/resources/sixteen_colour_icon.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: icon_ico OUT.ico\n", stderr);
    return 2;
  }
  try {
    const auto bytes = shell::SixteenColourIcon(shell::MainIcon());
    std::ofstream out(argv[1], std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
      std::fprintf(stderr, "icon_ico: cannot write %s\n", argv[1]);
      std::remove(argv[1]);  // a half-written icon must not pass for a made one
      return 1;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "icon_ico: %s\n", e.what());
    return 1;
  }
  return 0;
}
