// The base of a component of which the world holds one, reached through T::Instance(). The instance is set
// before the component's own OnCreate needs it, and is empty again once the component is gone.
#pragma once

#include "engine/objects/component.h"

namespace fh {

// A class that overrides OnCreate calls this one first.
template <class T>
class Singleton : public Component {
 public:
  static Ref<T> Instance() { return instance_; }

  void OnCreate() override { instance_ = static_cast<T*>(this); }

 private:
  inline static Ref<T> instance_;
};

}  // namespace fh
