#pragma once
// The part of a run's services that comes from the machine rather than from a window: random
// numbers, the photograph read from the disk, the counted pause. What shows the run (the form, or
// the offscreen renderer standing in for it) derives from it and adds the pointer and the form's
// size.

#include <cstdint>
#include <optional>

#include "montage/run.h"
#include "toolkit/edition.h"
#include "toolkit/random.h"

namespace montage {

class MachineServices : public RunServices {
 public:
  // `edition`: the edition of the toolkit the program ships with, whose messages its errors carry.
  // `seed`: nullopt seeds every run from the clock, as the programs do; a fixed seed makes every
  // run place its stamps alike.
  explicit MachineServices(toolkit::Edition edition,
                           std::optional<std::uint32_t> seed = std::nullopt)
      : edition_(edition), seed_(seed) {}

  void SeedRandom() override;
  double RandomFraction() override { return random_.Random(); }
  toolkit::TBitmap LoadPicture(const std::string& file_name) override;
  void Pause(std::int32_t steps) override;

 private:
  toolkit::Edition edition_;
  std::optional<std::uint32_t> seed_;
  toolkit::TRandom random_;
};

}  // namespace montage
