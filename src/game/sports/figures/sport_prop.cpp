/*
 * Connects a prop entity to the show that it belongs to. The logic data carries the show's entity
 * id and the pivot, and OnShow uses them to find the show, attach the prop if its type asks for
 * that, and let the prop act on the pivot.
 */
#include "game/sports/figures/sport_prop.h"

#include "engine/drawing/material.h"
#include "engine/drawing/renderer.h"
#include "framework/entities/entity_component.h"
#include "game/foundation/registry/game_entry.h"

namespace fh {

void BasketballSportProp::Describe(Fields& fields) {
  BaseSportProp::Describe(fields);
  FIELD(material);
}

void BasketballSportProp::Handle(Object& propPivot) const {
  propPivot.Require<Renderer>().SetSharedMaterial(material);
}

Pooled<SportPropEntityLogicData> SportPropEntityLogicData::Create(int parentEntity, Object& propPivot) {
  auto data = ReferencePool::Acquire<SportPropEntityLogicData>();
  data->ParentEntity = parentEntity;
  data->PropPivot = propPivot;
  return data;
}

void SportPropEntityLogic::OnShow(const UserData& userData) {
  EntityComponent& entities = GameEntry::Entity();
  const auto* data = userData.As<SportPropEntityLogicData>();
  // Looking the show up by id gives null once it has gone, and then the pivot is not touched.
  const Ref<Entity> show = data != nullptr ? entities.GetEntity(data->ParentEntity) : nullptr;
  if (!show) return entities.HideEntity(GetEntity());
  const auto& prop = GetObject().Require<BaseSportProp>();
  if (prop.HandleType() == SportPropHandleType::Attach)
    entities.AttachEntity(GetEntity(), *show, *data->PropPivot);
  // Attached props get this call too, which is why BaseballSportProp has an empty Handle.
  prop.Handle(*data->PropPivot);
}

void SportPropEntityLogic::OnAttachTo(EntityLogic&) {
  // Clears any offset, turn or scale, so that the prop sits exactly on its pivot.
  GetObject().SetLocalPosition({});
  GetObject().SetLocalRotation(kNoRotation);
  GetObject().SetLocalScale(Vec3{1});
}

}  // namespace fh
