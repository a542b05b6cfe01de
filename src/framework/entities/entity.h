// An entity is one showing of a pooled object, known by a serial id. A Ref to an Entity or to its logic is to
// that one showing: it goes empty when the entity is hidden, as does everything that the logic owns, and
// never reaches the object's next use.
#pragma once

#include <string>
#include <vector>

#include "engine/objects/component.h"
#include "framework/references/user_data.h"

namespace fh {

class Entity;

// An entity's behaviour. The class is chosen by whoever shows the entity, and need not be in its template.
class EntityLogic : public Component {
 public:
  // Once for each object, before its first OnShow.
  virtual void OnInit() {}
  // The object is active by now, and stands at the origin or wherever it was last used.
  virtual void OnShow(const UserData& /*userData*/) {}
  // Every frame while shown, even when the object is inactive.
  virtual void OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
  virtual void OnAttachTo(EntityLogic& /*parent*/) {}
  virtual void OnHide() {}

  Entity& GetEntity() const { return *entity_; }
  bool Visible() const { return GetObject().IsActiveSelf(); }
  void SetVisible(bool visible) { GetObject().SetActive(visible); }

 private:
  friend class EntityComponent;

  Entity* entity_ = nullptr;
};

class Entity final : public Component {
 public:
  int Id() const { return id_; }
  EntityLogic& Logic() const { return *logic_; }
  // Null when the logic is of another class.
  template <class T>
  T* LogicAs() const {
    return dynamic_cast<T*>(logic_);
  }

 private:
  friend class EntityComponent;

  int id_ = 0;
  std::string pool_kind_;
  EntityLogic* logic_ = nullptr;
  UserData user_data_;
  Ref<Object> group_;
  Ref<Entity> parent_;
  std::vector<Ref<Entity>> children_;
};

// Stands on the object of each entity group, "Entity Group - <name>", to prepare it.
class EntityGroupHelperBase : public Component {};

}  // namespace fh
