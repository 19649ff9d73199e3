#include "toolkit/forms/form.h"

#include <memory>

#include "toolkit/forms/button.h"
#include "toolkit/platform/win32/forms/form_window.h"
#include "toolkit/platform/win32/gdi_device.h"
#include "toolkit/platform/win32/wide_text.h"

namespace toolkit {

struct TForm::Impl {
  explicit Impl(const FormLayout& layout)
      : window(layout),
        // The window's own device context (its class has one per window), clipped around Start.
        canvas(std::make_unique<GdiDevice>(GetDC(window.Handle()))) {}

  FormWindow window;
  TCanvas canvas;
};

TForm::TForm(const FormLayout& layout) : impl_(std::make_unique<Impl>(layout)) {
  ApplyLayout(layout, impl_->window, impl_->canvas);
}

TForm::~TForm() = default;

namespace {

RECT WindowRect(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  return r;
}

RECT ClientRect(HWND window) {
  RECT r{};
  GetClientRect(window, &r);
  return r;
}

}  // namespace

int TForm::Width() const {
  const RECT r = WindowRect(impl_->window.Handle());
  return r.right - r.left;
}
int TForm::Height() const {
  const RECT r = WindowRect(impl_->window.Handle());
  return r.bottom - r.top;
}
int TForm::ClientWidth() const { return ClientRect(impl_->window.Handle()).right; }
int TForm::ClientHeight() const { return ClientRect(impl_->window.Handle()).bottom; }

void TForm::SetCaption(const std::string& caption) {
  SetWindowTextW(impl_->window.Handle(), Utf16(caption).c_str());
}

TCanvas& TForm::Canvas() { return impl_->canvas; }

void TForm::Show() {
  // As the program was started: normal, minimised or maximised.
  ShowWindow(impl_->window.Handle(), SW_SHOWDEFAULT);
  UpdateWindow(impl_->window.Handle());
  FocusFirstControl();
}

bool TForm::Visible() const { return !impl_->window.Closed(); }

TNotifyEvent TForm::WhileHandling(const TNotifyEvent& handler) {
  // GDI draws at once and the window reports its size when asked: nothing to add.
  return handler;
}

}  // namespace toolkit
