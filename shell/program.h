#pragma once
// What makes each program itself when Start runs: its variant of the montage and the edition of
// the toolkit it ships with, whose messages its errors carry. The programs' window units and the
// offscreen renderer, which draws what either program's run draws, take the pairing from here.

#include "montage/variant.h"
#include "toolkit/edition.h"

namespace shell {

struct Program {
  const montage::Variant& variant;
  toolkit::Edition edition;
};

inline constexpr Program kVorlenta5{montage::kVariant5, toolkit::Edition::Five};
inline constexpr Program kVorlenta4{montage::kVariant4, toolkit::Edition::Four};

}  // namespace shell
