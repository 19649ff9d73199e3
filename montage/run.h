#pragma once
// One montage run: what a press of Start does.

#include <cstdint>
#include <string>

#include "montage/variant.h"
#include "toolkit/bitmap.h"
#include "toolkit/core/rect.h"

namespace toolkit {
class TCanvas;
}  // namespace toolkit

namespace montage {

inline constexpr const char* kPhotoFileName = "Quarvelinoth.bmp";

// Everything a run reads from outside the canvas, so that a test or the offscreen renderer can
// stand in for the window, the pointer, the clock and the disk.
class RunServices {
 public:
  virtual ~RunServices() = default;
  // The pointer in screen coordinates.
  virtual toolkit::TPoint PointerPosition() = 0;
  // The form's outer size (the window manager's border and caption included), read each time a
  // step needs it.
  virtual toolkit::TSize FormSize() = 0;
  virtual void SeedRandom() = 0;
  // Uniform on [0, 1).
  virtual double RandomFraction() = 0;
  // A new picture loaded from the file; its errors take the program's message wording.
  virtual toolkit::TBitmap LoadPicture(const std::string& file_name) = 0;
  virtual void Pause(std::int32_t steps) = 0;
};

// Told how far a run has got, for a caller that keeps its stages (the offscreen renderer's
// snapshots); the windows show them as they are drawn and need none.
class RunObserver {
 public:
  virtual ~RunObserver() = default;
  // Once the fill and the corner text are down (passes 0), then once each pass has drawn (1, 2,
  // ...): the canvas holds what the window shows until the next drawing.
  virtual void Drawn(std::int64_t passes) = 0;
};

// Returns when the pointer is found at or below the variant's stop row; an error loading the
// photograph ends the run and propagates, leaving what was drawn.
void Run(const Variant& variant, toolkit::TCanvas& canvas, RunServices& services,
         RunObserver* observer = nullptr);

}  // namespace montage
