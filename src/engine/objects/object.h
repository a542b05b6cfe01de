// An Object is a named place in the tree, with a transform. It owns its children and its components. Nothing
// is freed before the end of the frame, so a plain pointer is good until then; keep a Ref for any longer.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "engine/objects/component_type.h"

namespace fh {

class Component;

// Whether a search of the tree also enters inactive objects.
enum class Inactive { Skip, Include };
// Which of an object's two placements stays as it is when the object gets another parent.
enum class Keep { Local, World };

class Object final : public Referable {
 public:
  ~Object() override;

  // Without a parent it stands at the top of the world, where it outlasts every scene.
  static Object& Create(std::string name, Object* parent = nullptr);
  // Among the active objects of the world, in tree order.
  static Object* FindWithTag(std::string_view tag);
  static std::vector<Object*> FindAllWithTag(std::string_view tag);

  // A copy of this subtree, as the last child of `parent`, with the fields that its components list.
  // References into the subtree point into the copy.
  Object& Clone(Object* parent) const;
  // The same, left inactive, so that the caller can prepare it before its components are created.
  Object& CloneInactive(Object* parent) const;
  // Takes effect at the end of the frame.
  void Destroy();

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  // Cameras draw, and rays hit, chosen layers only.
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  // The names from the top of the tree down, joined by "/".
  std::string Path() const;

  // Active itself and with every ancestor active.
  bool IsActive() const { return is_active_; }
  bool IsActiveSelf() const { return is_active_self_; }
  void SetActive(bool active);

  // The tree.
  Object* Parent() const { return parent_; }
  void SetParent(Object* parent, Keep keep = Keep::Local);
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Object& Child(int index) const { return *children_.at(index); }
  // Valid until a child is added, moved or freed.
  std::span<const std::unique_ptr<Object>> Children() const { return children_; }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  // Also true of the object itself.
  bool IsWithin(const Object& ancestor) const;
  // Names joined by "/", each the nearest descendant so named of the one before; "." is this object and ".."
  // its parent. Null when there is none.
  Object* Find(std::string_view path, Inactive inactive = Inactive::Include);
  // Visits this object and its descendants in tree order. `visit` may add children but not move any.
  template <class Visit>
  void ForEach(Visit&& visit, Inactive inactive = Inactive::Include) {
    visit(*this);
    for (std::size_t i = 0; i < children_.size(); ++i) {
      if (inactive == Inactive::Include || children_[i]->is_active_self_)
        children_[i]->ForEach(visit, inactive);
    }
  }

  // The transform, relative to the parent.
  Vec3 LocalPosition() const { return position_; }
  Quat LocalRotation() const { return rotation_; }
  Vec3 LocalScale() const { return scale_; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalScale(Vec3 scale);

  // The transform, in the world.
  const Mat4& WorldMatrix() const { return is_world_stale_ ? RefreshWorldMatrix() : world_; }
  Vec3 Position() const { return WorldMatrix()[3]; }
  Quat Rotation() const;
  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  Vec3 ToWorld(Vec3 local_point) const { return TransformPoint(WorldMatrix(), local_point); }
  Vec3 ToLocal(Vec3 world_point) const;

  // Components. A search by class also finds derived classes and interfaces; it gives null for none.
  std::span<const std::unique_ptr<Component>> Components() const { return components_; }
  Component& Add(const ComponentType& type);
  template <class T>
  T& Add() {
    return static_cast<T&>(Add(TypeOf<T>()));
  }
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  template <class T>
  T& GetOrAdd() {
    T* existing = Get<T>();
    return existing != nullptr ? *existing : Add<T>();
  }
  // Throws when there is none.
  template <class T>
  T& Require() const {
    T* component = Get<T>();
    if (component == nullptr) ThrowMissing(typeid(T));
    return *component;
  }
  // These three begin with the object itself.
  template <class T>
  T* GetInParent() const {
    T* own = Get<T>();
    return own != nullptr || parent_ == nullptr ? own : parent_->GetInParent<T>();
  }
  template <class T>
  T* GetInChildren(Inactive inactive = Inactive::Include) const {
    if (T* own = Get<T>()) return own;
    for (const auto& child : children_) {
      if (inactive == Inactive::Skip && !child->is_active_self_) continue;
      if (T* match = child->GetInChildren<T>(inactive)) return match;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetAllInChildren(Inactive inactive = Inactive::Include) {
    std::vector<T*> matches;
    ForEach(
        [&](Object& object) {
          for (const auto& component : object.components_) {
            if (T* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
          }
        },
        inactive);
    return matches;
  }

 private:
  friend class World;

  explicit Object(std::string name);

  Object& Adopt(std::unique_ptr<Object> child);
  std::unique_ptr<Object> Detach();
  Object* FindNearest(std::string_view name, Inactive inactive);
  void RefreshActive();
  void SpreadActive(std::vector<Component*>& affected);
  void MarkWorldStale();
  const Mat4& RefreshWorldMatrix() const;
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;

  Object* parent_ = nullptr;
  Vec3 position_{0};
  Quat rotation_{1, 0, 0, 0};
  Vec3 scale_{1};
  int layer_ = 0;
  bool is_active_self_ = true;
  bool is_active_ = false;
  bool is_doomed_ = false;
  mutable bool is_world_stale_ = true;  // Then so are all its descendants.
  mutable Mat4 world_{1};
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::string name_;
  std::string tag_;
};

}  // namespace fh
