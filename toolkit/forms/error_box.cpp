/*
 * Lays out the error box around its measured text, then runs an event loop of its own until the
 * box is hidden. The widgets are locals made before end(), so they become the box's children;
 * declared after it, they are destroyed first and leave it before it goes.
 */
#include "toolkit/forms/error_box.h"

#include <FL/Enumerations.H>
#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Double_Window.H>
#include <FL/fl_draw.H>

#include <algorithm>

namespace toolkit {

namespace {

constexpr int kMargin = 12;
constexpr int kIconSize = 32;
constexpr int kMaxTextWidth = 420;
constexpr int kTextSize = 12;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;

// The desktop's error icon: a red disc with a white cross.
class ErrorIcon : public Fl_Widget {
 public:
  ErrorIcon(int x, int y) : Fl_Widget(x, y, kIconSize, kIconSize) {}

  void draw() override {
    fl_color(fl_rgb_color(204, 0, 0));
    fl_pie(x(), y(), w(), h(), 0, 360);
    fl_color(FL_WHITE);
    fl_line_style(FL_SOLID | FL_CAP_ROUND, 4);
    const int inset = 10;
    // In a 32-pixel icon the cross runs from pixel 10 to pixel 21 each way.
    fl_line(x() + inset, y() + inset, x() + w() - inset - 1, y() + h() - inset - 1);
    fl_line(x() + w() - inset - 1, y() + inset, x() + inset, y() + h() - inset - 1);
    // The line style is shared drawing state, so it is reset for whatever is drawn next.
    fl_line_style(0);
  }
};

// Return and Escape close the box as OK does; Space reaches OK, which holds the focus.
class BoxWindow : public Fl_Double_Window {
 public:
  using Fl_Double_Window::Fl_Double_Window;

  int handle(int event) override {
    // The keypad's Enter has a key code of its own.
    if (event == FL_KEYBOARD && (Fl::event_key() == FL_Enter || Fl::event_key() == FL_KP_Enter)) {
      hide();
      return 1;
    }
    return Fl_Double_Window::handle(event);
  }
};

}  // namespace

void ShowErrorBox(const std::string& caption, const std::string& text) {
  fl_font(FL_HELVETICA, kTextSize);
  int text_w = kMaxTextWidth;
  int text_h = 0;
  // text_w goes in as the width to wrap at and comes back as the width the text takes.
  fl_measure(text.c_str(), text_w, text_h, 0);
  text_w = std::min(text_w, kMaxTextWidth);
  text_h = std::max(text_h, kIconSize);

  // A text 100 wide gives 12 + 32 + 12 + 100 + 12 = 168; a very short one falls back to 99, the
  // button and its margins.
  const int width =
      std::max(kMargin + kIconSize + kMargin + text_w + kMargin, 2 * kMargin + kButtonWidth);
  const int height = kMargin + text_h + kMargin + kButtonHeight + kMargin;
  BoxWindow box((Fl::w() - width) / 2, (Fl::h() - height) / 2, width, height);
  box.copy_label(caption.c_str());

  ErrorIcon icon(kMargin, kMargin);
  Fl_Box message(2 * kMargin + kIconSize, kMargin, text_w, text_h);
  message.copy_label(text.c_str());
  message.labelsize(kTextSize);
  message.align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE | FL_ALIGN_WRAP);
  Fl_Button ok((width - kButtonWidth) / 2, height - kMargin - kButtonHeight, kButtonWidth,
               kButtonHeight, "OK");
  ok.callback([](Fl_Widget* w, void*) { w->window()->hide(); });
  box.end();
  box.callback([](Fl_Widget* w, void*) { w->hide(); });  // Escape and the close box
  box.set_modal();
  box.show();
  ok.take_focus();
  while (box.shown()) Fl::wait();
}

}  // namespace toolkit
