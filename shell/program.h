#pragma once
// What makes each program itself, said once. The window units and entry points read it, and so do
// the offscreen renderer, which draws what either program's run draws, the tests, and the build,
// which makes each program's manual page and desktop entry from it (facts/). No window system is
// needed to read it.

#include <array>
#include <string_view>
#include <variant>

#include "montage/variant.h"
#include "toolkit/forms/control_look.h"
#include "toolkit/forms/layout.h"
#include "toolkit/message_wording.h"

namespace shell {

struct Program {
  // The program's file, the name the desktop groups its windows under, its manual page's.
  std::string_view name;
  // What its Start runs.
  const montage::Variant& variant;
  // What its errors say.
  toolkit::MessageWording messages;
  // How its controls are drawn.
  toolkit::ControlLook look;
  // The form's size as the program's stored layout gives it: its client area, or its outer size.
  std::variant<toolkit::ClientSize, toolkit::OuterSize> stored_size;
};

inline constexpr Program kVorlenta5{
    .name = "vorlenta5",
    .variant = montage::kVariant5,
    .messages = toolkit::MessageWording::Detailed,
    .look = toolkit::ControlLook::Themed,
    .stored_size = toolkit::ClientSize{.ClientWidth = 680, .ClientHeight = 442},
};

inline constexpr Program kVorlenta4{
    .name = "vorlenta4",
    .variant = montage::kVariant4,
    .messages = toolkit::MessageWording::Brief,
    .look = toolkit::ControlLook::Classic,
    .stored_size = toolkit::OuterSize{.Width = 696, .Height = 480},
};

inline constexpr std::array<const Program*, 2> kPrograms{&kVorlenta5, &kVorlenta4};

// vorlenta5's layout stores its client area, the surface its montage is drawn on whatever the
// border: the area the offscreen renderer and the benchmarks draw on unless told otherwise.
inline constexpr toolkit::ClientSize kVorlenta5ClientArea =
    std::get<toolkit::ClientSize>(kVorlenta5.stored_size);

// What both programs' windows are captioned, in UTF-8 (vorlenta4's layout stores it in the Windows
// code page, image4.cpp).
inline constexpr std::string_view kCaption =
    "Montage graphique multicoloré avec une photographie de base";

}  // namespace shell
