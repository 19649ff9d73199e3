#pragma once
// A form's stored layout: the designer's data, one object after another, which a form reads when it
// is created. Layouts are plain data so that each program unit can keep its own as a constant.

#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "toolkit/core/color.h"

namespace toolkit {

// Layouts written by older tools keep text in the Windows Latin-1 code page (1252), newer ones as
// UTF-8; the toolkit works in UTF-8 either way.
enum class TextEncoding { Windows1252, Utf8 };

struct StoredText {
  std::string_view bytes;
  TextEncoding encoding = TextEncoding::Utf8;
};

std::string ToUtf8(const StoredText& text);

enum TFontCharset { DEFAULT_CHARSET = 1 };

struct FontLayout {
  TFontCharset Charset = DEFAULT_CHARSET;
  TColor Color = clWindowText;
  int Height = -11;  // negative: character height in pixels
  std::string_view Name = "MS Sans Serif";
  bool Bold = false;  // the only style the layouts use is none at all
};

struct ButtonLayout {
  std::string_view Name;
  int Left = 0;
  int Top = 0;
  int Width = 75;
  int Height = 25;
  StoredText Caption;
  int TabOrder = 0;
  std::string_view OnClick;  // the name of a handler the form publishes; empty for none
};

// Client size, as a designer stores it when the form's client area matters.
struct ClientSize {
  int ClientWidth;
  int ClientHeight;
};
// Outer size, the window manager's border and caption included.
struct OuterSize {
  int Width;
  int Height;
};

struct FormLayout {
  std::string_view Name;
  // The form's own class, as the designer names it beside the object ("object Form1: TForm1"):
  // the name its window is registered under, where a platform registers windows by class.
  std::string_view ClassName;
  int Left = 0;
  int Top = 0;
  std::variant<ClientSize, OuterSize> Size = ClientSize{0, 0};
  StoredText Caption;
  TColor Color = clBtnFace;
  FontLayout Font;
  std::span<const ButtonLayout> Buttons;
};

}  // namespace toolkit
