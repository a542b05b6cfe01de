// A FrameworkComponent is a service: there is one of its class, and from its creation on it can be looked up
// by that class.
#pragma once

#include <typeinfo>

#include "engine/objects/component.h"

namespace fh {

class FrameworkComponent : public Component {
 public:
  // The service of exactly this class; empty when there is none.
  template <class T>
  static Ref<T> Find() {
    return static_cast<T*>(Find(typeid(T)));
  }

  // A class that overrides this calls it first.
  void OnCreate() override;

 private:
  static FrameworkComponent* Find(const std::type_info& type);
};

}  // namespace fh
