#include "toolkit/bitmap.h"

#include "toolkit/bmp/bmp_decoder.h"
#include "toolkit/exceptions.h"
#include "toolkit/file_snapshot.h"

namespace toolkit {

void TBitmap::LoadFromFile(const std::string& file_name) {
  std::vector<std::uint8_t> bytes;
  try {
    bytes = ReadFileSnapshot(file_name, bmp::kMaxFileBytes);
  } catch (const std::system_error& e) {
    throw EFOpenError(edition_, file_name, e.code().value());
  } catch (const FileTooLarge&) {
    throw EInvalidGraphic(edition_);
  }
  // Decode into a fresh buffer so a failed load leaves the previous picture whole.
  Pixmap decoded;
  try {
    bmp::Decode(bytes, decoded);
  } catch (const bmp::DecodeError&) {
    throw EInvalidGraphic(edition_);
  }
  pixels_ = std::move(decoded);
}

}  // namespace toolkit
