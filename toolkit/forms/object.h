#pragma once
// The root of the toolkit's components and the shape of their event handlers: an event tells its
// handler which object raised it, as the classic component model does.

#include <functional>

namespace toolkit {

class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

}  // namespace toolkit
