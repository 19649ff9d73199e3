#pragma once
// A font face rendered with FreeType as 1-bit glyphs: the classic desktop draws its dialog font
// without anti-aliasing, and exact colours keep the window and the offscreen renderer
// byte-identical. The faces the programs name (named_face.h) are read from their files; any other
// name is fontconfig's to resolve.

#include <memory>
#include <string>

#include "toolkit/core/color.h"
#include "toolkit/core/rect.h"

namespace toolkit {

class Surface;

class FontFace {
 public:
  // height < 0: character height in pixels; height > 0: cell height. A named face is read from
  // `named_face_folder`; missing there, or for another name, fontconfig picks the nearest face
  // installed. The face is looked up and opened when text is first measured or drawn, which
  // throws if no face can be.
  FontFace(const std::string& name, int height);
  FontFace(const std::string& name, int height, std::string named_face_folder);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  const std::string& Name() const { return name_; }
  int Height() const { return height_; }

  // The text cell: advances across, ascent + descent down.
  TSize Extent(const std::string& utf8);
  // Draws the glyphs with the cell's top-left corner at (x, y); returns the area touched.
  Rect Draw(Surface& surface, int x, int y, const std::string& utf8, TColor color);

 private:
  struct Impl;
  Impl& Loaded();

  std::string name_;
  int height_;
  std::string named_face_folder_;
  std::unique_ptr<Impl> impl_;  // once loaded
};

}  // namespace toolkit
