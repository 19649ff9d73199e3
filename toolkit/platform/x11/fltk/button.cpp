#include "toolkit/forms/button.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include <memory>
#include <string>

#include "toolkit/platform/x11/fltk/face_button.h"
#include "toolkit/platform/x11/fltk/form_window.h"
#include "toolkit/platform/x11/fltk/window_scale.h"
#include "toolkit/raster/font_face.h"

namespace toolkit {

namespace {

// A layout's place and size, which are in the program's pixels, on the screen.
int Scaled(int program_pixels) { return WindowScale().ToDevice(program_pixels); }

// Paints its own background: FLTK would otherwise hand a flat-box window's colour to the X server,
// which then repaints it by itself, and a busy program would look as if it still answered.
class ButtonHost : public Fl_Window {
 public:
  using Fl_Window::Fl_Window;

  void draw() override {
    fl_rectf(0, 0, w(), h(), color());  // themed buttons leave their rounded corners to it
    draw_children();
  }
};

// The button sits alone in a child X window: the server then clips the form's drawing around it,
// so a montage drawn on the form never paints over the button.
class HostedButton : public ButtonWidget {
 public:
  HostedButton(TButton& owner, FormWindow& parent, const ButtonLayout& layout,
               const FontLayout& font)
      : font_(std::string(font.Name), font.Height),
        host_(Scaled(layout.Left), Scaled(layout.Top), Scaled(layout.Width), Scaled(layout.Height)),
        button_(0, 0, Scaled(layout.Width), Scaled(layout.Height), font_, ToUtf8(layout.Caption),
                parent.Accessible()) {
    const TColor form_color = parent.FormColor();
    host_.end();
    host_.box(FL_NO_BOX);
    host_.color(ToFlColor(form_color));
    button_.labelcolor(ToFlColor(font.Color));
    button_.color(ToFlColor(form_color));
    button_.callback(&HostedButton::Clicked, &owner);
  }

  void TakeFocus() override { button_.take_focus(); }

 private:
  static void Clicked(Fl_Widget*, void* owner) {
    // Shows the button released before a handler that may keep the loop waiting.
    Fl::flush();
    static_cast<TButton*>(owner)->Click();
  }

  FontFace font_;  // the button takes the form's font
  ButtonHost host_;
  FaceButton button_;
};

}  // namespace

std::unique_ptr<ButtonWidget> MakeButtonWidget(TButton& owner, FormWindow& parent,
                                               const ButtonLayout& layout, const FontLayout& font) {
  // Made inside the form's window, as FLTK adds a new widget to the group being built.
  parent.begin();
  auto widget = std::make_unique<HostedButton>(owner, parent, layout, font);
  parent.end();
  return widget;
}

}  // namespace toolkit
