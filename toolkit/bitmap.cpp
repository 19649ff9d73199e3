#include "toolkit/bitmap.h"

#include <new>

#include "toolkit/bmp/bmp_decoder.h"
#include "toolkit/bmp/bmp_extent.h"
#include "toolkit/exceptions.h"
#include "toolkit/file_snapshot.h"

namespace toolkit {

namespace {

// The headers first, then only the bytes they say the picture needs: whatever follows the picture
// in the file is never read, however long it is.
void ReadPictureBytes(FileSnapshot& file) {
  for (;;) {
    const bmp::FileExtent extent = bmp::MeasureFile(file.Bytes(), file.Size());
    file.ReadUpTo(extent.bytes);
    if (extent.known) return;
  }
}

}  // namespace

void TBitmap::LoadFromFile(const std::string& file_name) {
  // Decode into a fresh buffer so a failed load leaves the previous picture whole.
  Pixmap decoded;
  try {
    FileSnapshot file(file_name);
    ReadPictureBytes(file);
    bmp::Decode(file.Bytes(), decoded);
  } catch (const std::system_error& e) {
    throw EFOpenError(wording_, file_name, e.code());
  } catch (const bmp::DecodeError&) {
    throw EInvalidGraphic(wording_);
  } catch (const std::bad_alloc&) {
    // A picture too large for the memory left fails this load, as a bad file would, and leaves
    // the program and what it has drawn alone.
    throw EOutOfMemory(wording_);
  }
  pixels_ = std::move(decoded);
}

}  // namespace toolkit
