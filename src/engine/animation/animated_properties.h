// The properties of components that clips may drive by name. A feature adds its own beside its component
// types:
//
//   AnimatedProperties::Add("alpha", &CanvasGroup::SetAlpha);
//
// The setter takes a float, Vec2, Vec3 or Color. Several classes may use one name.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/objects/component.h"

namespace fh {

class AnimatedProperties {
 public:
  using Setter = std::function<void(Vec4)>;

  template <class Class, class Argument>
  static void Add(std::string name, void (Class::*set)(Argument)) {
    AddBinder(std::move(name), typeid(Class), [set](Object& object) -> Setter {
      const Ref<Class> target = object.Get<Class>();
      if (!target) return nullptr;
      return [set, target](Vec4 value) {
        if (Class* component = target.Get()) (component->*set)(As<std::remove_cvref_t<Argument>>(value));
      };
    });
  }

  static bool Exists(std::string_view name);
  // Empty when no component of the object has such a property.
  static Setter Bind(Object& object, std::string_view name);

 private:
  template <class T>
  static T As(Vec4 value) {
    if constexpr (std::is_same_v<T, float>) {
      return value.x;
    } else if constexpr (std::is_same_v<T, Color>) {
      return {value.r, value.g, value.b, value.a};
    } else {
      return T(value);
    }
  }

  static void AddBinder(std::string name, const std::type_info& type, std::function<Setter(Object&)> bind);
};

}  // namespace fh
