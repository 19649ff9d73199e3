#include "toolkit/platform/x11/fltk/face_text.h"

#include "toolkit/raster/font_face.h"
#include "toolkit/raster/surface.h"

namespace toolkit {

namespace {

// Room for glyphs that reach out of their cell (negative bearings, descenders below the cell).
constexpr int kPad = 4;
constexpr TColor kPaper = RGB(255, 255, 255);
constexpr TColor kInk = RGB(0, 0, 0);

}  // namespace

FaceText::FaceText(FontFace& face, const std::string& utf8) : cell_(face.Extent(utf8)) {
  // The face draws into a surface; the pixels it set become a mask FLTK fills with its colour.
  Surface paper(cell_.cx + 2 * kPad, cell_.cy + 2 * kPad, kPaper);
  face.Draw(paper, kPad, kPad, utf8, kInk);
  const int row_bytes = (paper.Width() + 7) / 8;
  bits_.assign(static_cast<std::size_t>(row_bytes) * paper.Height(), 0);
  for (int y = 0; y < paper.Height(); ++y) {
    for (int x = 0; x < paper.Width(); ++x) {
      // FLTK's bitmaps are XBM data: the leftmost pixel in the least significant bit.
      if (paper.At(x, y) == kInk) bits_[y * row_bytes + x / 8] |= 1 << (x % 8);
    }
  }
  mask_ = std::make_unique<Fl_Bitmap>(bits_.data(), paper.Width(), paper.Height());
}

FaceText::~FaceText() = default;
FaceText::FaceText(FaceText&&) noexcept = default;
FaceText& FaceText::operator=(FaceText&&) noexcept = default;

void FaceText::Draw(int x, int y) const { mask_->draw(x - kPad, y - kPad); }

}  // namespace toolkit
