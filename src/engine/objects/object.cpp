/*
 * Keeps the object tree consistent as it changes: who owns whom, what is active, and where things
 * are. Moves go through Detach and Adopt, which hand over ownership and mark world matrices stale;
 * the matrices are rebuilt when next asked for. A change of active state first spreads down the
 * tree, and only then do the affected components run their hooks.
 */
#include "engine/objects/object.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/objects/component.h"
#include "engine/objects/world.h"

namespace fh {

Object::Object(std::string name) : name_(std::move(name)) {}

// Defined here because freeing the components needs the complete Component class.
Object::~Object() = default;

Object& Object::Create(std::string name, Object* parent) {
  if (parent == nullptr) parent = &World::Root();
  Object& object = parent->Adopt(std::unique_ptr<Object>(new Object(std::move(name))));
  // A new object has no components, so its state is simply set, with no hooks to run.
  object.is_active_ = parent->is_active_;
  return object;
}

Object* Object::FindWithTag(std::string_view tag) {
  const std::vector<Object*> tagged = FindAllWithTag(tag);
  return tagged.empty() ? nullptr : tagged.front();
}

std::vector<Object*> Object::FindAllWithTag(std::string_view tag) {
  std::vector<Object*> tagged;
  World::Root().ForEach(
      [&](Object& object) {
        if (object.tag_ == tag) tagged.push_back(&object);
      },
      Inactive::Skip);
  return tagged;
}

void Object::Destroy() {
  // Only the first call reaches World::Doom; repeated calls do nothing.
  if (!std::exchange(is_doomed_, true)) World::Doom(*this);
}

// The root's own name is left out: Door in Shop, which hangs from the root, is "Shop/Door".
std::string Object::Path() const {
  const bool is_top = parent_ == nullptr || parent_->parent_ == nullptr;
  return is_top ? name_ : parent_->Path() + "/" + name_;
}

void Object::SetActive(bool active) {
  if (std::exchange(is_active_self_, active) != active) RefreshActive();
}

// The whole subtree changes state before any hook runs, and every component in it is created before the first
// is enabled. So a hook never sees half of a template.
void Object::RefreshActive() {
  std::vector<Component*> affected;
  SpreadActive(affected);
  for (Component* component : affected) component->CreateIfActive();
  for (Component* component : affected) component->RefreshEnabled();
}

void Object::SpreadActive(std::vector<Component*>& affected) {
  const bool active = is_active_self_ && (parent_ == nullptr || parent_->is_active_);
  // Children depend on this object's state, so if it did not change, nothing below did. It must be
  // stored before the recursion, which reads it through parent_.
  if (std::exchange(is_active_, active) == active) return;
  for (const auto& component : components_) {
    if (!active) component->StopAllRoutines();
    affected.push_back(component.get());
  }
  for (const auto& child : children_) child->SpreadActive(affected);
}

// Leaves is_active_ alone; Create and SetParent bring it up to date afterwards.
Object& Object::Adopt(std::unique_ptr<Object> child) {
  child->parent_ = this;
  child->MarkWorldStale();
  return *children_.emplace_back(std::move(child));
}

// Needs a parent. The pointer is moved out before the slot is erased, or erasing would free this
// object. The caller now owns it.
std::unique_ptr<Object> Object::Detach() {
  const auto slot = parent_->children_.begin() + SiblingIndex();
  std::unique_ptr<Object> self = std::move(*slot);
  parent_->children_.erase(slot);
  parent_ = nullptr;
  return self;
}

void Object::SetParent(Object* parent, Keep keep) {
  if (parent == nullptr) parent = &World::Root();
  if (parent == parent_) return;
  if (parent->IsWithin(*this)) throw std::logic_error(fmt::format("{} cannot hang below itself", Path()));
  // Read before the move, as both depend on the old parent. Keep::World restores only these two;
  // the local scale stays as it was.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  parent->Adopt(Detach());
  for (const auto& component : components_) component->OnMovedInTree();
  if (keep == Keep::World) {
    SetPosition(position);
    SetRotation(rotation);
  }
  // The new parent may be active where the old one was not, or the reverse.
  RefreshActive();
}

int Object::SiblingIndex() const {
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) -
                          siblings.begin());
}

// Moves the object to the end, then rotates it into place. For A in A B C D and index 2, that
// gives B C D A and then B C A D. An index out of range is clamped to the first or last place.
void Object::SetSiblingIndex(int index) {
  Object& parent = *parent_;
  parent.Adopt(Detach());
  auto& siblings = parent.children_;
  std::rotate(siblings.begin() + std::clamp(index, 0, parent.ChildCount() - 1), siblings.end() - 1,
              siblings.end());
  for (const auto& component : components_) component->OnMovedInTree();
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (parent_ != nullptr && parent_->IsWithin(ancestor));
}

// There is no backtracking: "A/B" looks only below the nearest A, even if another A has a B.
// `inactive` does not affect "." and "..".
Object* Object::Find(std::string_view path, Inactive inactive) {
  const std::size_t slash = path.find('/');
  const std::string_view name = path.substr(0, slash);
  Object* found = name == "." ? this : name == ".." ? parent_ : FindNearest(name, inactive);
  if (found == nullptr || slash == std::string_view::npos) return found;
  return found->Find(path.substr(slash + 1), inactive);
}

// Searches breadth first, so a grandchild is found only if no child has the name. The queue grows
// during the walk, hence the index.
Object* Object::FindNearest(std::string_view name, Inactive inactive) {
  std::vector<Object*> queue{this};
  for (std::size_t next = 0; next < queue.size(); ++next) {
    for (const auto& child : queue[next]->children_) {
      if (inactive == Inactive::Skip && !child->is_active_self_) continue;
      if (child->name_ == name) return child.get();
      queue.push_back(child.get());
    }
  }
  return nullptr;
}

// Setting the same value again marks nothing, so it costs no matrix work.
void Object::SetLocalPosition(Vec3 position) {
  if (std::exchange(position_, position) != position) MarkWorldStale();
}

void Object::SetLocalRotation(Quat rotation) {
  if (std::exchange(rotation_, rotation) != rotation) MarkWorldStale();
}

void Object::SetLocalScale(Vec3 scale) {
  if (std::exchange(scale_, scale) != scale) MarkWorldStale();
}

// Multiplied up the chain instead of taken from the matrix, so scale cannot distort it.
Quat Object::Rotation() const { return parent_ == nullptr ? rotation_ : parent_->Rotation() * rotation_; }

void Object::SetPosition(Vec3 position) {
  SetLocalPosition(parent_ == nullptr ? position : parent_->ToLocal(position));
}

void Object::SetRotation(Quat rotation) {
  // The conjugate of a unit quaternion is its inverse. Below a parent turned by 90 degrees, a
  // world turn of 30 about the same axis is stored as -60.
  SetLocalRotation(parent_ == nullptr ? rotation : glm::conjugate(parent_->Rotation()) * rotation);
}

// Undoes position first, then rotation and scale: for an object at x = 10 with scale 2, world x =
// 14 is local x = 2.
Vec3 Object::ToLocal(Vec3 world_point) const {
  const glm::mat3 axes(WorldMatrix());
  const Vec3 offset = world_point - Position();
  if (axes == glm::mat3(1)) return offset;
  // Something scaled to nothing, as in a pop-in, has only the one point.
  return std::isnormal(glm::determinant(axes)) ? glm::inverse(axes) * offset : Vec3{};
}

void Object::MarkWorldStale() {
  // Whatever is below a stale object is stale already, so the walk can stop here.
  if (std::exchange(is_world_stale_, true)) return;
  for (const auto& child : children_) child->MarkWorldStale();
}

const Mat4& Object::RefreshWorldMatrix() const {
  world_ = ComposeMatrix(position_, rotation_, scale_);
  // This refreshes stale ancestors first, so an object with a fresh matrix never has a stale one
  // above it.
  if (parent_ != nullptr) world_ = parent_->WorldMatrix() * world_;
  is_world_stale_ = false;
  return world_;
}

Component& Object::Add(const ComponentType& type) {
  // The component lives on the heap, so the reference holds even if a hook adds more components
  // and the vector grows. Its object and type are set before any hook can ask for them.
  Component& component = *components_.emplace_back(type.create());
  component.object_ = this;
  component.type_ = &type;
  component.CreateIfActive();
  component.RefreshEnabled();
  return component;
}

void Object::ThrowMissing(const std::type_info& type) const {
  throw std::logic_error(fmt::format("{} has no {}", Path(), ClassName(type)));
}

}  // namespace fh
