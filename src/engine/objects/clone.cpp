// Copying a subtree: first its shape, then the fields, so that each reference finds the copy of its target.
#include "engine/objects/component.h"
#include "engine/objects/object.h"

namespace fh {
namespace {

using ComponentPairs = std::vector<std::pair<Component*, Component*>>;

void CopyShape(const Object& from, Object& to, CopyMap& copies, ComponentPairs& components) {
  copies.Add(from, to);
  to.SetTag(from.Tag());
  to.SetLayer(from.Layer());
  to.SetLocalPosition(from.LocalPosition());
  to.SetLocalRotation(from.LocalRotation());
  to.SetLocalScale(from.LocalScale());
  for (const auto& component : from.Components()) {
    Component& copy = to.Add(component->Type());
    copy.SetEnabled(component->IsEnabled());
    copies.Add(*component, copy);
    components.emplace_back(component.get(), &copy);
  }
  for (const auto& child : from.Children()) {
    if (copies.IsCopy(*child)) continue;  // The copy may be going below its own original.
    Object& copy = Object::Create(child->Name(), &to);
    copy.SetActive(child->IsActiveSelf());
    CopyShape(*child, copy, copies, components);
  }
}

}  // namespace

Object& Object::CloneInactive(Object* parent) const {
  Object& copy = Create(name_, parent);
  copy.SetActive(false);
  CopyMap copies(copy);
  ComponentPairs components;
  CopyShape(*this, copy, copies, components);
  for (const auto& [from, to] : components) CopyFields(Fields::Of(*from), Fields::Of(*to), copies);
  return copy;
}

Object& Object::Clone(Object* parent) const {
  Object& copy = CloneInactive(parent);
  copy.SetActive(is_active_self_);
  return copy;
}

}  // namespace fh
