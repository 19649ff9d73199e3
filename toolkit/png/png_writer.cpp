#include "toolkit/png/png_writer.h"

#include <png.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <stdexcept>
#include <string>
#include <system_error>

namespace png {

namespace {

// Pixels are 0x00BBGGRR words; on a little-endian machine their bytes are R, G, B and a filler.
static_assert(std::endian::native == std::endian::little);

[[noreturn]] void PngError(png_structp, png_const_charp message) {
  throw std::runtime_error(std::string("PNG: ") + message);
}

void PngWarning(png_structp, png_const_charp) {}

// Writes straight to the descriptor, so a failure carries the system's reason.
void WriteToDescriptor(png_structp png, png_bytep data, png_size_t length) {
  const int fd = *static_cast<const int*>(png_get_io_ptr(png));
  while (length > 0) {
    const ssize_t done = ::write(fd, data, length);
    if (done < 0 && errno == EINTR) continue;
    if (done < 0) throw std::system_error(errno, std::generic_category(), "write");
    data += done;
    length -= static_cast<png_size_t>(done);
  }
}

void FlushNothing(png_structp) {}

}  // namespace

void Write(const toolkit::Pixmap& pixels, int fd) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, PngError, PngWarning);
  if (png == nullptr) throw std::runtime_error("PNG: out of memory");
  png_infop info = png_create_info_struct(png);
  struct Cleanup {
    png_structp& png;
    png_infop& info;
    ~Cleanup() { png_destroy_write_struct(&png, &info); }
  } cleanup{png, info};
  if (info == nullptr) throw std::runtime_error("PNG: out of memory");

  png_set_write_fn(png, &fd, WriteToDescriptor, FlushNothing);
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

}  // namespace png
