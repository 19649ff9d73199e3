#include "shell/form1.h"

#include "montage/machine_services.h"
#include "montage/run.h"
#include "toolkit/forms/cursor.h"

TForm1* Form1 = nullptr;

namespace {

// The run's view of the window: the pointer read from the screen, W and H from the form's outer
// size, read afresh each time so the run follows the window as it is at that step.
class FormServices : public montage::MachineServices {
 public:
  FormServices(const toolkit::TForm& form, toolkit::MessageWording wording)
      : MachineServices(wording), form_(form) {}

  toolkit::TPoint PointerPosition() override { return toolkit::GetCursorPos(); }
  toolkit::TSize FormSize() override { return {form_.Width(), form_.Height()}; }

 private:
  const toolkit::TForm& form_;
};

}  // namespace

TForm1::TForm1(const toolkit::FormLayout& layout, const shell::Program& program)
    : TForm(layout), Button1(&FindButton("Button1")), program_(program) {
  Publish("Button1Click", [this](toolkit::TObject* Sender) { Button1Click(Sender); });
}

void TForm1::Button1Click(toolkit::TObject* /*Sender*/) {
  FormServices services(*this, program_.messages);
  montage::Run(program_.variant, Canvas(), services);
}
