#include "shell/montage_on_form.h"

#include "montage/run.h"
#include "montage/system_services.h"
#include "toolkit/forms/cursor.h"
#include "toolkit/forms/form.h"

namespace shell {

namespace {

class FormServices : public montage::SystemServices {
 public:
  explicit FormServices(const toolkit::TForm& form) : form_(form) {}

  toolkit::TPoint GetCursorPos() override { return toolkit::GetCursorPos(); }
  // Read afresh each time: the run follows the window's size as it is at that step.
  toolkit::TSize FormSize() override { return {form_.Width(), form_.Height()}; }

 private:
  const toolkit::TForm& form_;
};

}  // namespace

void RunMontageOn(toolkit::TForm& form, const montage::Variant& variant) {
  FormServices services(form);
  montage::Run(variant, form.Canvas(), services);
}

}  // namespace shell
