#include "montage/system_services.h"

#include "montage/pause.h"
#include "toolkit/bitmap.h"

namespace montage {

toolkit::TBitmap SystemServices::LoadPicture(const std::string& file_name) {
  toolkit::TBitmap picture(edition_);
  picture.LoadFromFile(file_name);
  return picture;
}

void SystemServices::Pause(std::int32_t steps) { CountedPause(steps); }

}  // namespace montage
