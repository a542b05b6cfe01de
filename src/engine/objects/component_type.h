// What the engine knows of a component class: how to make one, and which frame hooks it overrides, so that
// only components that update cost anything per frame.
#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

namespace fh {

class Component;

struct ComponentType {
  std::string name;
  std::unique_ptr<Component> (*create)();
  bool updates;
  bool lateUpdates;
};

// "Customer" for fh::Customer.
std::string ClassName(const std::type_info& type);

template <class T>
const ComponentType& TypeOf() {
  // An override that is not public cannot be named here either, and so counts as one too.
  using Inherited = void (Component::*)();
  static const ComponentType type{ClassName(typeid(T)),
                                  []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
                                  !requires {requires std::same_as<decltype(&T::Update), Inherited>;
}
, !requires { requires std::same_as<decltype(&T::LateUpdate), Inherited>; }
,
};  // namespace fh
return type;
}

// The classes that templates may name. Each feature has a function that adds its own.
class ComponentTypes {
 public:
  // Each under its class name.
  template <class... T>
  static void Add() {
    (Add(TypeOf<T>().name, TypeOf<T>()), ...);
  }
  // For an alias of a class template.
  template <class T>
  static void AddAs(std::string_view name) {
    Add(name, TypeOf<T>());
  }

  // Throws ValueError for a name that was not added.
  static const ComponentType& Require(std::string_view name);

 private:
  static void Add(std::string_view name, const ComponentType& type);
};

}  // namespace fh
