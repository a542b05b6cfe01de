// A StateBehaviour is code that a controller attaches to a state: `behaviours = { { "Class", field = ... }
// }`. One instance serves every animator that plays the controller, so it keeps nothing of any of them.
#pragma once

#include <memory>
#include <string>

#include "engine/objects/fields.h"

namespace fh {

class Animator;

class StateBehaviour {
 public:
  virtual ~StateBehaviour() = default;

  virtual void Describe(Fields&) {}
  virtual void OnStateEnter(Animator& animator) const = 0;
};

// The classes that controllers may name. A feature adds its own beside its component types.
class StateBehaviours {
 public:
  template <class... T>
  static void Add() {
    (Add(ClassName(typeid(T)), []() -> std::unique_ptr<StateBehaviour> { return std::make_unique<T>(); }),
     ...);
  }

  // Throws ValueError.
  static std::unique_ptr<StateBehaviour> Create(const Value& description);

 private:
  static void Add(std::string name, std::unique_ptr<StateBehaviour> (*create)());
};

}  // namespace fh
