/*
 * Keeps a table from property name to component class to binder. Bind tries the binders of a name
 * on an object and returns the first setter that fits.
 */
#include "engine/animation/animated_properties.h"

#include <map>
#include <typeindex>

namespace fh {
namespace {

using Binders = std::map<std::type_index, std::function<AnimatedProperties::Setter(Object&)>>;

// A static inside the function exists from its first use, so registration works even during static
// initialisation.
std::map<std::string, Binders, std::less<>>& Registry() {
  static std::map<std::string, Binders, std::less<>> registry;
  return registry;
}

}  // namespace

bool AnimatedProperties::Exists(std::string_view name) { return Registry().contains(name); }

AnimatedProperties::Setter AnimatedProperties::Bind(Object& object, std::string_view name) {
  const auto binders = Registry().find(name);
  if (binders == Registry().end()) return nullptr;
  for (const auto& [type, bind] : binders->second) {
    if (Setter setter = bind(object)) return setter;
  }
  return nullptr;
}

void AnimatedProperties::AddBinder(std::string name, const std::type_info& type,
                                   std::function<Setter(Object&)> bind) {
  // Adding the same name and class again replaces the earlier binder.
  Registry()[std::move(name)][type] = std::move(bind);
}

}  // namespace fh
