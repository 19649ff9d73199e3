#pragma once
// The run's services as the real programs provide them, except the two that depend on where the
// run is shown (the pointer and the form's size).

#include "montage/run.h"
#include "toolkit/edition.h"
#include "toolkit/random.h"

namespace montage {

class SystemServices : public RunServices {
 public:
  // `edition`: the edition of the toolkit the program ships with, whose messages its errors carry.
  explicit SystemServices(toolkit::Edition edition) : edition_(edition) {}

  void SeedRandom() override { random_.Randomize(); }
  double RandomFraction() override { return random_.Random(); }
  toolkit::TBitmap LoadPicture(const std::string& file_name) override;
  void Pause(std::int32_t steps) override;

 protected:
  toolkit::TRandom& Generator() { return random_; }

 private:
  toolkit::Edition edition_;
  toolkit::TRandom random_;
};

}  // namespace montage
