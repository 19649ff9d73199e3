#pragma once
// The page's window for the program's form. The page draws it (caption, border, client area) and
// its controls; this side names them, and the message loop hands each input from the page to it.

#include <vector>

#include "toolkit/forms/layout.h"

namespace toolkit {

class TButton;

class FormWindow {
 public:
  // The page shows one window, a program's main form; a second is a fault of the program.
  explicit FormWindow(const FormLayout& layout);
  ~FormWindow();
  FormWindow(const FormWindow&) = delete;
  FormWindow& operator=(const FormWindow&) = delete;

  // The control's id in the page.
  int AddButton(TButton& button, const ButtonLayout& layout);
  void RemoveButton(int id);

  void Show();
  bool Closed() const { return closed_; }

  // What the loop does with one input from the page (bridge.h's vorlenta_wait_input).
  static void Serve(int input);

 private:
  std::vector<TButton*> buttons_;  // by id; null once removed
  bool closed_ = false;
};

}  // namespace toolkit
