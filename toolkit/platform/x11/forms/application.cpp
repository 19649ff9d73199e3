// The application's platform side on X11, through FLTK.

#include "toolkit/forms/application.h"

#include <FL/Fl.H>
#include <FL/Fl_Pixmap.H>
#include <FL/Fl_RGB_Image.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>

#include <filesystem>

#include "toolkit/forms/platform.h"
#include "toolkit/platform/x11/forms/fltk_options.h"

namespace toolkit {

std::string ProgramFileName() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : program.filename().string();
}

void StartUpWindowSystem(const ProgramResources& resources) {
  SettleFltkOptions();
  // FLTK's GTK-like scheme follows the desktop's themed controls; its base scheme is the classic.
  Fl::scheme(resources.look == ControlLook::Themed ? "gtk+" : "base");
  // Button faces and dialogs share the form's face colour, as on the classic desktop.
  Fl::background(GetRValue(clBtnFace), GetGValue(clBtnFace), GetBValue(clBtnFace));
  Fl::visible_focus(1);
  // The X resource class, shared by all of the program's windows.
  static const std::string window_class(resources.name);
  Fl_Window::default_xclass(window_class.c_str());
  if (resources.icon_xpm) {
    const Fl_Pixmap pixmap(resources.icon_xpm);
    const Fl_RGB_Image icon(&pixmap, FL_BACKGROUND_COLOR);
    Fl_Window::default_icon(&icon);  // copied by FLTK
  }
}

void OpenWindowSystem() { fl_open_display(); }

void ServeMessages() { Fl::wait(1e20); }

}  // namespace toolkit
