/*
 * Builds state behaviours from descriptions by looking up a factory under the class name. A class
 * must have been added before a description names it. Adding the same name again replaces its
 * factory.
 */
#include "engine/animation/state_behaviour.h"

#include <fmt/core.h>

namespace fh {
namespace {

// Built on first use, so classes can be added during static initialisation.
auto& Registry() {
  static std::map<std::string, std::unique_ptr<StateBehaviour> (*)()> registry;
  return registry;
}

class StrictBinder final : public Binder {
  bool IsStrict() const override { return true; }
};

}  // namespace

void StateBehaviours::Add(std::string name, std::unique_ptr<StateBehaviour> (*create)()) {
  Registry()[std::move(name)] = create;
}

std::unique_ptr<StateBehaviour> StateBehaviours::Create(const Value& description) {
  // A plain string names a class without fields; otherwise the name is the single list item and
  // the fields are its named members.
  const std::string& name = (description.IsString() ? description : ExactItems(description, 1)[0]).AsString();
  const auto type = Registry().find(name);
  if (type == Registry().end()) throw ValueError(fmt::format("unknown state behaviour '{}'", name));
  std::unique_ptr<StateBehaviour> behaviour = type->second();
  if (StrictBinder binder; !description.IsString()) Fields::Of(*behaviour).Read(description, binder);
  return behaviour;
}

}  // namespace fh
