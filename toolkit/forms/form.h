#pragma once
// A top-level window made from a stored layout. Every finished drawing operation of its canvas is
// shown on the window at once, so drawing needs no message loop; nothing drawn is kept, and a
// repaint shows the plain form colour.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/canvas.h"
#include "toolkit/core/color.h"
#include "toolkit/forms/layout.h"
#include "toolkit/forms/object.h"

namespace toolkit {

class FormWindow;
class TButton;

class TForm : public TObject {
 public:
  explicit TForm(const FormLayout& layout);
  ~TForm() override;

  // Size of the whole window, border and caption included, as the desktop draws them.
  int Width() const;
  int Height() const;

  int ClientWidth() const;
  int ClientHeight() const;

  TCanvas& Canvas();

  void Show();
  // Shown, minimised or not; false again once the user has closed the form.
  bool Visible() const;

 protected:
  // A control the layout created, by its name; the layout and the unit must agree on it.
  TButton& FindButton(std::string_view name);
  // Binds every event the layout gives to this handler's name.
  void Publish(std::string_view handler_name, const TNotifyEvent& handler);

 private:
  // What every platform's constructor takes from the layout: the caption, the canvas's font, and
  // the controls, made in the platform's window.
  void ApplyLayout(const FormLayout& layout, FormWindow& window, TCanvas& canvas);
  // Also gives the window system every name of the window, in the encoding each one declares.
  void SetCaption(const std::string& caption);
  // The first control in tab order takes the focus.
  void FocusFirstControl();
  // What the platform does around every event handler of the form.
  TNotifyEvent WhileHandling(const TNotifyEvent& handler);

  struct Impl;
  std::unique_ptr<Impl> impl_;
  // Made by the platform's constructor from the layout, in the window impl_ holds.
  std::vector<std::unique_ptr<TButton>> buttons_;
};

}  // namespace toolkit
