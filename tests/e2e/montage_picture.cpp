#include "tests/e2e/montage_picture.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "tests/e2e/session.h"
#include "tests/face/strike_reference.h"

namespace e2e {

RunGeometry GeometryOf(const std::string& program, toolkit::TSize outer) {
  if (program == "vorlenta4") {
    return {1024, 768, {1, 1, 802, 452}, {994, 678}};
  }
  return {
      outer.cx, outer.cy, {1, 1, outer.cx - 285, outer.cy - 214}, {outer.cx - 30, outer.cy - 90}};
}

toolkit::Rect FrameRect(const RunGeometry& g, int n) {
  return toolkit::OrderedRect(35 * n, 35 * n, g.W - 35 * n, g.H - 30 - 35 * n);
}

bool Contains(const toolkit::Rect& r, int x, int y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

Verdict Judge(const toolkit::Pixmap& client, const RunGeometry& g, int frames,
              const std::vector<toolkit::Rect>& ignore) {
  // A tiny stamp starting at the range's last origin still covers its own width beyond it.
  const toolkit::Rect reach{g.stamp_origins.left, g.stamp_origins.top,
                            g.stamp_origins.right + kTinyPhotoSize - 1,
                            g.stamp_origins.bottom + kTinyPhotoSize - 1};
  Verdict v;
  for (int y = 0; y < client.Height(); ++y) {
    for (int x = 0; x < client.Width(); ++x) {
      if (std::any_of(ignore.begin(), ignore.end(),
                      [&](const toolkit::Rect& r) { return Contains(r, x, y); })) {
        continue;
      }
      const toolkit::TColor seen = client.At(x, y);
      if (seen == kTinyPhotoColor) {
        ++v.stamp_pixels;
        if (!Contains(reach, x, y)) ++v.misplaced_stamp_pixels;
        continue;
      }
      toolkit::TColor expected = kFill;
      for (int n = 1; n <= frames; ++n) {
        if (Contains(FrameRect(g, n), x, y)) expected = kFrameColors[n - 1];
      }
      if (seen != expected) {
        if (v.wrong_pixels++ == 0) v.first_wrong = {x, y};
      }
    }
  }
  return v;
}

std::ostream& operator<<(std::ostream& out, const Verdict& v) {
  out << v.wrong_pixels << " wrong pixels";
  if (v.wrong_pixels > 0)
    out << " (the first at " << v.first_wrong.x << "," << v.first_wrong.y << ")";
  return out << ", " << v.stamp_pixels << " stamp pixels, " << v.misplaced_stamp_pixels
             << " of them out of reach";
}

namespace {

int Luminance(toolkit::TColor c) {
  return (299 * toolkit::GetRValue(c) + 587 * toolkit::GetGValue(c) + 114 * toolkit::GetBValue(c)) /
         1000;
}

// Whether the caption area shows ink: pixels far lighter or darker than the face, the area's
// commonest colour. Inset past the button's edges and its focus rectangle, which are not caption.
bool ShowsCaption(const toolkit::Pixmap& client) {
  constexpr int kInset = 5;
  constexpr int kContrast = 100;  // black on any face, white on the theme's pressed blue
  constexpr int kInkPixels = 10;  // a few glyphs' worth, more than any stray pixel
  const toolkit::Rect area =
      toolkit::Intersect({kStartButton.left + kInset, kStartButton.top + kInset,
                          kStartButton.right - kInset, kStartButton.bottom - kInset},
                         {0, 0, client.Width(), client.Height()});
  std::map<toolkit::TColor, int> counts;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) ++counts[client.At(x, y)];
  }
  if (counts.empty()) return false;
  const toolkit::TColor face =
      std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
        return a.second < b.second;
      })->first;
  int ink = 0;
  for (const auto& [colour, count] : counts) {
    if (std::abs(Luminance(colour) - Luminance(face)) >= kContrast) ink += count;
  }
  return ink >= kInkPixels;
}

}  // namespace

toolkit::Rect CornerTextArea(const RunGeometry& g) {
  return {g.corner_text.x, g.corner_text.y, g.corner_text.x + 24, g.corner_text.y + 16};
}

int CornerTextDifferences(const toolkit::Pixmap& client, const RunGeometry& g) {
  static const toolkit::Pixmap strike = face_reference::StrikeCell("qo");
  const toolkit::TPoint at = g.corner_text;
  if (at.x < 0 || at.y < 0 || at.x + strike.Width() > client.Width() ||
      at.y + strike.Height() > client.Height()) {
    return -1;
  }
  int differences = 0;
  for (int y = 0; y < strike.Height(); ++y) {
    for (int x = 0; x < strike.Width(); ++x) {
      const bool ink = strike.At(x, y) == face_reference::kInk;
      differences += client.At(at.x + x, at.y + y) != (ink ? toolkit::RGB(0, 0, 0) : kFill);
    }
  }
  return differences;
}

std::vector<toolkit::Rect> Unjudged(const RunGeometry& g) {
  return {kStartButton, CornerTextArea(g)};
}

bool StartIsClear(const toolkit::Pixmap& client) {
  if (Shows(client, kStartButton, kFill) || Shows(client, kStartButton, kTinyPhotoColor)) {
    return false;
  }
  for (const toolkit::TColor c : kFrameColors) {
    if (Shows(client, kStartButton, c)) return false;
  }
  return ShowsCaption(client);
}

bool ShowsFill(const toolkit::Pixmap& client) {
  return client.At(client.Width() / 2, client.Height() / 2) == kFill;
}

int Differences(const toolkit::Pixmap& a, const toolkit::Pixmap& b, const toolkit::Rect& ignore) {
  int count = 0;
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) {
      if (!Contains(ignore, x, y) && a.At(x, y) != b.At(x, y)) ++count;
    }
  }
  return count;
}

bool Shows(const toolkit::Pixmap& p, const toolkit::Rect& r, toolkit::TColor color) {
  const toolkit::Rect c = toolkit::Intersect(r, {0, 0, p.Width(), p.Height()});
  for (int y = c.top; y < c.bottom; ++y) {
    for (int x = c.left; x < c.right; ++x) {
      if (p.At(x, y) == color) return true;
    }
  }
  return false;
}

toolkit::Pixmap Crop(const toolkit::Pixmap& p, const toolkit::Rect& r) {
  toolkit::Pixmap out(r.Width(), r.Height());
  for (int y = 0; y < r.Height(); ++y) {
    for (int x = 0; x < r.Width(); ++x) out.Row(y)[x] = p.At(r.left + x, r.top + y);
  }
  return out;
}

bool ShowsWholeStamp(const toolkit::Pixmap& seen, const toolkit::Pixmap& photo,
                     const toolkit::Rect& origins, const toolkit::Rect& skip) {
  const toolkit::Rect visible{0, 0, seen.Width(), seen.Height()};
  // A stamp is whole where it is visible until a later pass draws over it.
  const auto whole_at = [&](int ox, int oy) {
    const toolkit::Rect on_screen =
        Intersect({ox, oy, ox + photo.Width(), oy + photo.Height()}, visible);
    if (on_screen.Width() < 32 || on_screen.Height() < 32) return false;
    for (int y = on_screen.top; y < on_screen.bottom; ++y) {
      for (int x = on_screen.left; x < on_screen.right; ++x) {
        if (Contains(skip, x, y)) continue;
        if (seen.At(x, y) != photo.At(x - ox, y - oy)) return false;
      }
    }
    return true;
  };
  const toolkit::Rect range = Intersect(origins, visible);
  for (int oy = range.top; oy < range.bottom; ++oy) {
    for (int ox = range.left; ox < range.right; ++ox) {
      if (whole_at(ox, oy)) return true;
    }
  }
  return false;
}

}  // namespace e2e
