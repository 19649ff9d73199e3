#include "montage/system_services.h"

#include "montage/pause.h"
#include "toolkit/bitmap.h"

namespace montage {

void SystemServices::LoadPicture(toolkit::TBitmap& picture, const std::string& file_name) {
  picture.LoadFromFile(file_name);
}

void SystemServices::Pause(std::int64_t steps) { CountedPause(steps); }

}  // namespace montage
