/*
 * Runs entities from request to pool and back. ShowEntity queues a request, and Update shows those
 * from earlier frames, on a pooled object if one fits or a fresh clone, then updates the shown
 * ones. shown_ finds an entity by id while in_order_ keeps the showing order; hiding expires the
 * entity's references, so its entry in in_order_ turns empty and is swept out at the next Update.
 * HideEntity undoes attachments and returns the object to the pool.
 */
#include "framework/entities/entity_component.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/objects/world.h"
#include "engine/templates/templates.h"
#include "engine/time/time.h"

namespace fh {

void EntityComponent::Describe(Fields& fields) { FIELD(groupHelper); }

void EntityComponent::OnStart() {
  RepeatTimer("Trim", InstancePool::kTrimSeconds, InstancePool::kTrimSeconds, [this] { pool_.Trim(); });
}

void EntityComponent::ShowEntity(int id, const ComponentType& logic, std::string asset, std::string group,
                                 int priority, UserData userData) {
  if (HasEntity(id) || IsLoadingEntity(id)) {
    Log::Error("Entity id '{}' is already in use.", id);
    return;
  }
  // Stops at the first request of this frame with a lower priority, so equal ones keep their call
  // order: 5 added to 5, 3 gives 5, 5, 3. Older frames are never overtaken, which keeps the queue
  // sorted by frame as FinishLoading needs.
  const auto later = std::ranges::find_if(loading_, [&](const Request& other) {
    return other.frame == Time::Frame() && other.priority < priority;
  });
  loading_.insert(
      later, {id, &logic, std::move(asset), std::move(group), priority, std::move(userData), Time::Frame()});
}

bool EntityComponent::IsLoadingEntity(int id) const {
  return std::ranges::find(loading_, id, &Request::id) != loading_.end();
}

Ref<Entity> EntityComponent::GetEntity(int id) const {
  const auto entity = shown_.find(id);
  return entity == shown_.end() ? nullptr : entity->second;
}

std::vector<Ref<Entity>> EntityComponent::GetAllLoadedEntities() const {
  std::vector<Ref<Entity>> entities = in_order_;
  std::erase(entities, nullptr);
  return entities;
}

std::vector<int> EntityComponent::GetAllLoadingEntityIds() const {
  std::vector<int> ids;
  for (const Request& request : loading_) ids.push_back(request.id);
  return ids;
}

void EntityComponent::Update() {
  FinishLoading();
  const float elapsed = Time::Delta();
  const float real_elapsed = Time::RealDelta();
  std::erase(in_order_, nullptr);
  for (const Ref<Entity>& entity : in_order_) {
    // An earlier OnUpdate in this loop may have hidden this one.
    if (!entity) continue;
    EntityLogic* logic = entity->logic_;
    Guarded(logic, [&] { logic->OnUpdate(elapsed, real_elapsed); });
  }
}

void EntityComponent::FinishLoading() {
  // A request made in frame 10 is shown in frame 11 at the earliest, and one made by an OnShow in
  // this loop waits too.
  while (!loading_.empty() && loading_.front().frame < Time::Frame()) {
    Request request = std::move(loading_.front());
    loading_.pop_front();
    Guarded(this, [&] { Show(std::move(request)); });
  }
}

void EntityComponent::Show(Request request) {
  // The logic class is part of the key because a pooled object keeps the logic it was built with.
  std::string pool_kind = request.asset + ":" + request.logic->name;
  Object* spare = pool_.Take(pool_kind);
  Entity& entity = spare != nullptr ? spare->Require<Entity>() : Instantiate(request, std::move(pool_kind));
  entity.id_ = request.id;
  entity.user_data_ = std::move(request.user_data);
  shown_[request.id] = entity;
  in_order_.emplace_back(entity);

  EntityLogic& logic = *entity.logic_;
  logic.SetVisible(true);
  if (spare == nullptr) Guarded(&logic, [&] { logic.OnInit(); });
  Guarded(&logic, [&] { logic.OnShow(entity.user_data_); });
}

Entity& EntityComponent::Instantiate(const Request& request, std::string pool_kind) {
  Object& group = Group(request.group);
  Object& object = Templates::Prototype(request.asset).CloneInactive(&group);
  EntityLogic* logic = object.Get<EntityLogic>();
  if (logic == nullptr || &logic->Type() != request.logic) {
    logic = &dynamic_cast<EntityLogic&>(object.Add(*request.logic));
  }
  Entity& entity = object.Add<Entity>();
  entity.pool_kind_ = std::move(pool_kind);
  entity.group_ = group;
  entity.logic_ = logic;
  logic->entity_ = &entity;
  return entity;
}

Object& EntityComponent::Group(const std::string& name) {
  Ref<Object>& group = groups_[name];
  if (!group) {
    group = Object::Create("Entity Group - " + name, &GetObject());
    if (!groupHelper.empty()) group->Add(ComponentTypes::Require(groupHelper));
  }
  return *group;
}

void EntityComponent::HideEntity(int id) {
  if (std::erase_if(loading_, [id](const Request& request) { return request.id == id; }) > 0) return;
  const Ref<Entity> hidden = GetEntity(id);
  if (!hidden) {
    Log::Error("Can not find entity '{}'.", id);
    return;
  }
  Entity& entity = *hidden;
  EntityLogic& logic = *entity.logic_;
  // Removed first, so a callback that hides the same id again cannot run this twice.
  shown_.erase(id);
  // Works on a copy, since hiding a child makes Detach erase it from children_.
  for (const Ref<Entity>& child : std::vector(entity.children_)) {
    if (child) HideEntity(*child);
  }
  Guarded(&logic, [&] { logic.OnHide(); });
  logic.SetVisible(false);
  // Must come before the references expire: the parent's list is searched for this entity, and an
  // emptied Ref would no longer match.
  Detach(entity);
  logic.ExpireReferences();
  entity.ExpireReferences();
  // An entity may hide itself from OnShow, which is still reading its start data.
  World::AtEndOfFrame(&entity, [&entity] { entity.user_data_ = {}; });
  pool_.PutBack(entity.pool_kind_, entity.GetObject());
}

void EntityComponent::AttachEntity(Entity& child, Entity& parent, Object& point) {
  // A child leaves its former parent first, so it is in one list at most.
  Detach(child);
  child.parent_ = parent;
  parent.children_.emplace_back(child);
  child.GetObject().SetParent(&point);
  Guarded(child.logic_, [&] { child.logic_->OnAttachTo(*parent.logic_); });
}

void EntityComponent::Detach(Entity& child) {
  if (const Ref<Entity> parent = std::exchange(child.parent_, nullptr)) std::erase(parent->children_, &child);
  child.GetObject().SetParent(child.group_.Get());
}

}  // namespace fh
