#include "montage/machine_services.h"

#include "montage/pause.h"
#include "toolkit/bitmap.h"

namespace montage {

void MachineServices::SeedRandom() {
  if (seed_) {
    random_.RandSeed(*seed_);
  } else {
    random_.Randomize();
  }
}

toolkit::TBitmap MachineServices::LoadPicture(const std::string& file_name) {
  toolkit::TBitmap picture(wording_);
  picture.LoadFromFile(file_name);
  return picture;
}

void MachineServices::Pause(std::int32_t steps) { CountedPause(steps); }

}  // namespace montage
