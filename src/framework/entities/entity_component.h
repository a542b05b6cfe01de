// Shows and hides entities by serial id. An entity finishes loading in a later frame, never inside the call,
// pooled or not; one whose template is broken is logged and is simply no longer loading.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/entities/entity.h"
#include "framework/framework_component.h"
#include "framework/instance_pool.h"

namespace fh {

class EntityComponent : public FrameworkComponent {
 public:
  // Of those that finish loading in one frame, the higher priority is shown first.
  void ShowEntity(int id, const ComponentType& logic, std::string asset, std::string group, int priority,
                  UserData userData);
  // Hides a shown entity, and those attached to it, or drops one that is loading. Any other id is an error.
  void HideEntity(int id);
  void HideEntity(const Entity& entity) { HideEntity(entity.Id()); }

  bool HasEntity(int id) const { return shown_.contains(id); }
  bool IsLoadingEntity(int id) const;
  // Empty unless it is shown.
  Ref<Entity> GetEntity(int id) const;
  // In the order in which they were shown.
  std::vector<Ref<Entity>> GetAllLoadedEntities() const;
  std::vector<int> GetAllLoadingEntityIds() const;
  int EntityCount() const { return static_cast<int>(shown_.size()); }

  // Hangs the child's object below `point`, a part of the parent, until either is hidden.
  void AttachEntity(Entity& child, Entity& parent, Object& point);

  void Describe(Fields& fields) override;
  void OnStart() override;
  void Update() override;

 private:
  struct Request {
    int id;
    const ComponentType* logic;
    std::string asset;
    std::string group;
    int priority;
    UserData user_data;
    std::int64_t frame;
  };

  void FinishLoading();
  void Show(Request request);
  Entity& Instantiate(const Request& request, std::string pool_kind);
  Object& Group(const std::string& name);
  void Detach(Entity& child);

  // The class of every group's helper, if there is to be one.
  std::string groupHelper;

  std::deque<Request> loading_;
  std::unordered_map<int, Ref<Entity>> shown_;
  std::vector<Ref<Entity>> in_order_;
  std::map<std::string, Ref<Object>> groups_;
  InstancePool pool_;
};

}  // namespace fh
