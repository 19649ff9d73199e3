// strike_cell FOLDER TEXT...
// Writes each TEXT's cell in the form's face (tests/face's StrikeCell) to FOLDER/TEXT.pbm, a plain
// portable bitmap: 1 where the strike sets a pixel.

#include <cstdio>
#include <exception>
#include <fstream>
#include <string>

#include "tests/face/strike_reference.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: strike_cell FOLDER TEXT...\n");
    return 2;
  }
  try {
    for (int i = 2; i < argc; ++i) {
      const toolkit::Pixmap cell = face_reference::StrikeCell(argv[i]);
      const std::string file = std::string(argv[1]) + "/" + argv[i] + ".pbm";
      std::ofstream out(file, std::ios::binary | std::ios::trunc);
      out << "P1\n# \"" << argv[i] << "\" in the form's face, its 13-pixel strike\n"
          << cell.Width() << ' ' << cell.Height() << '\n';
      for (int y = 0; y < cell.Height(); ++y) {
        for (int x = 0; x < cell.Width(); ++x) {
          out << (x > 0 ? " " : "") << (cell.At(x, y) == face_reference::kInk ? '1' : '0');
        }
        out << '\n';
      }
      if (!out.flush()) {
        std::fprintf(stderr, "strike_cell: cannot write %s\n", file.c_str());
        return 1;
      }
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "strike_cell: %s\n", e.what());
    return 1;
  }
  return 0;
}
