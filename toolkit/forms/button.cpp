#include "toolkit/forms/button.h"

#include "toolkit/forms/application.h"

namespace toolkit {

void TButton::Click() {
  if (!OnClick) return;
  Application.HandleException([this] { OnClick(this); });
}

}  // namespace toolkit
