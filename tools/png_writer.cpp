#include "tools/png_writer.h"

#include <png.h>

#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

namespace tools {

namespace {

// Pixels are 0x00BBGGRR words; on a little-endian machine their bytes are R, G, B and a filler.
static_assert(std::endian::native == std::endian::little);

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

[[noreturn]] void PngError(png_structp, png_const_charp message) {
  throw std::runtime_error(std::string("PNG: ") + message);
}

void PngWarning(png_structp, png_const_charp) {}

void WriteRows(std::FILE* out, const toolkit::Pixmap& pixels) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, PngError, PngWarning);
  if (png == nullptr) throw std::runtime_error("PNG: out of memory");
  png_infop info = png_create_info_struct(png);
  struct Cleanup {
    png_structp& png;
    png_infop& info;
    ~Cleanup() { png_destroy_write_struct(&png, &info); }
  } cleanup{png, info};
  if (info == nullptr) throw std::runtime_error("PNG: out of memory");

  png_init_io(png, out);
  png_set_IHDR(png, info, static_cast<png_uint_32>(pixels.Width()),
               static_cast<png_uint_32>(pixels.Height()), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_set_filler(png, 0, PNG_FILLER_AFTER);
  for (int y = 0; y < pixels.Height(); ++y) {
    png_write_row(png, reinterpret_cast<png_const_bytep>(pixels.Row(y)));
  }
  png_write_end(png, nullptr);
}

}  // namespace

void WritePng(const toolkit::Pixmap& pixels, const std::string& path) {
  const std::string temporary = path + ".tmp";
  {
    std::unique_ptr<std::FILE, FileCloser> out(std::fopen(temporary.c_str(), "wb"));
    if (!out) throw std::runtime_error(temporary + ": " + std::strerror(errno));
    try {
      WriteRows(out.get(), pixels);
    } catch (...) {
      out.reset();
      std::remove(temporary.c_str());
      throw;
    }
    if (std::fflush(out.get()) != 0) {
      const int error = errno;
      out.reset();
      std::remove(temporary.c_str());
      throw std::runtime_error(temporary + ": " + std::strerror(error));
    }
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    const int error = errno;
    std::remove(temporary.c_str());
    throw std::runtime_error(path + ": " + std::strerror(error));
  }
}

}  // namespace tools
