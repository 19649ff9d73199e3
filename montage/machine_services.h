#pragma once
// The part of a run's services that comes from the machine rather than from a window: random
// numbers, the photograph read from the disk, the counted pause. What shows the run (the form, or
// the offscreen renderer standing in for it) derives from it and adds the pointer and the form's
// size.

#include <cstdint>
#include <optional>

#include "montage/run.h"
#include "toolkit/message_wording.h"
#include "toolkit/random.h"

namespace montage {

class MachineServices : public RunServices {
 public:
  // `wording`: the wording of the toolkit's messages the program speaks, which its errors carry.
  // `seed`: nullopt seeds every run from the clock, as the programs do; a fixed seed makes every
  // run place its stamps alike.
  explicit MachineServices(toolkit::MessageWording wording,
                           std::optional<std::uint32_t> seed = std::nullopt)
      : wording_(wording), seed_(seed) {}

  void SeedRandom() override;
  double RandomFraction() override { return random_.Random(); }
  toolkit::TBitmap LoadPicture(const std::string& file_name) override;
  void Pause(std::int32_t steps) override;

 private:
  toolkit::MessageWording wording_;
  std::optional<std::uint32_t> seed_;
  toolkit::TRandom random_;
};

}  // namespace montage
