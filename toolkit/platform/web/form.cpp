#include "toolkit/forms/form.h"

#include <memory>

#include "toolkit/forms/button.h"
#include "toolkit/platform/web/bridge.h"
#include "toolkit/platform/web/form_window.h"
#include "toolkit/platform/web/page_canvas_device.h"

namespace toolkit {

struct TForm::Impl {
  explicit Impl(const FormLayout& layout)
      : window(layout), canvas(std::make_unique<PageCanvasDevice>()) {}

  FormWindow window;
  TCanvas canvas;
};

TForm::TForm(const FormLayout& layout) : impl_(std::make_unique<Impl>(layout)) {
  ApplyLayout(layout, impl_->window, impl_->canvas);
}

TForm::~TForm() = default;

// The page reports the window's sizes whenever it lays it out, so they are known here at once.
int TForm::Width() const { return vorlenta_form_size("outerWidth"); }
int TForm::Height() const { return vorlenta_form_size("outerHeight"); }
int TForm::ClientWidth() const { return vorlenta_form_size("clientWidth"); }
int TForm::ClientHeight() const { return vorlenta_form_size("clientHeight"); }

void TForm::SetCaption(const std::string& caption) { vorlenta_set_caption(caption.c_str()); }

TCanvas& TForm::Canvas() { return impl_->canvas; }

void TForm::Show() {
  impl_->window.Show();
  FocusFirstControl();
}

bool TForm::Visible() const { return !impl_->window.Closed(); }

TNotifyEvent TForm::WhileHandling(const TNotifyEvent& handler) {
  // The page goes on taking input while a handler runs; the loop must not serve it afterwards.
  return [handler](TObject* sender) {
    struct Busy {
      Busy() { vorlenta_set_busy(1); }
      ~Busy() { vorlenta_set_busy(0); }
    } busy;
    handler(sender);
  };
}

}  // namespace toolkit
