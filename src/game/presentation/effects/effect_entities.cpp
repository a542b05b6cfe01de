/*
 * Shows effects as entities. The start data is packed by a Create function and read in OnShow,
 * which hides the entity at once when the data is missing, and otherwise places it. Fixed effects
 * then wait for a timer, while followers copy the position of their parent at each update and are
 * switched on and off with the camera's view. FollowEffectEntityLogic starts no timer and moves by
 * being a child of its parent object.
 */
#include "game/presentation/effects/effect_entities.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/box_collider.h"
#include "framework/entities/entity_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/presentation/camera/camera_action_mgr.h"
#include "game/presentation/entities/entity_extension.h"
#include "game/presentation/entities/entity_id.h"

namespace fh {
namespace {

constexpr double kFollowSeconds = 4;

}  // namespace

void EffectEntityLogic::HideSelf() { EntityExtension::TryHideEntity(GetEntity().Id()); }

void EffectEntityLogic::HideSelfAfter(double seconds) {
  StartTimer("HideSelf", seconds, [this] { HideSelf(); });
}

void EffectEntityLogic::ShowWhileInView(Object& object, const BoxCollider& box) {
  object.SetActive(CameraActionMgr::Instance()->Planes().Intersects(box.WorldBounds()));
}

// Looked up once, since every later update tests it against the view. The object of a follower
// needs a BoxCollider within it.
void FollowerEntityLogic::OnInit() { _box = GetObject().GetInChildren<BoxCollider>(); }

// Meant to be called from OnShow, once the start data is known. The timer is the upper limit; a
// parent that goes earlier ends the mark earlier.
void FollowerEntityLogic::Follow(int parentSerialId) {
  _parent = GameEntry::Entity().GetEntity(parentSerialId);
  HideSelfAfter(kFollowSeconds);
  // Places the mark right away instead of leaving it where it was until the next update. If no
  // parent was found, this hides it at once.
  OnUpdate(0, 0);
}

void FollowerEntityLogic::OnUpdate(float, float) {
  if (!_parent) return HideSelf();
  GetObject().SetPosition(_parent->GetObject().Position());
  // This switches the mark's whole object, so its return into view relies on updates reaching it
  // while it is inactive.
  ShowWhileInView(GetObject(), *_box);
}

Pooled<FixedEffectEntityLogicData> FixedEffectEntityLogicData::Create(Vec3 wPos) {
  auto data = ReferencePool::Acquire<FixedEffectEntityLogicData>();
  data->WorldPosition = wPos;
  return data;
}

void FixedEffectEntityLogic::OnShow(const UserData& userData) {
  const auto* data = userData.As<FixedEffectEntityLogicData>();
  if (data == nullptr) return HideSelf();
  GetObject().SetPosition(data->WorldPosition);
  HideSelfAfter(Constant::Game::EffectTime);
}

Pooled<AutoFollowEffectEntityLogicData> AutoFollowEffectEntityLogicData::Create(int parentSerialId) {
  auto data = ReferencePool::Acquire<AutoFollowEffectEntityLogicData>();
  data->ParentSerialId = parentSerialId;
  return data;
}

void AutoFollowEffectEntityLogic::OnShow(const UserData& userData) {
  const auto* data = userData.As<AutoFollowEffectEntityLogicData>();
  if (data == nullptr) return HideSelf();
  Follow(data->ParentSerialId);
}

void FollowEffect::Describe(Fields& fields) { FIELD(_particleSystems); }

void FollowEffect::Play() {
  for (const Ref<ParticleSystem>& particles : _particleSystems) particles->Play();
}

Pooled<FollowEffectEntityLogicData> FollowEffectEntityLogicData::Create(Object& parent) {
  auto data = ReferencePool::Acquire<FollowEffectEntityLogicData>();
  data->Parent = parent;
  return data;
}

// Hiding an entity puts its object back in its group.
void FollowEffectEntityLogic::OnShow(const UserData& userData) {
  const auto* data = userData.As<FollowEffectEntityLogicData>();
  // The parent is held by a Ref, so one that has gone by now is noticed here.
  if (data == nullptr || !data->Parent) return HideSelf();
  // The parent comes first, because the local position and rotation below are relative to it.
  // Zeroing them puts the effect exactly at the parent's origin, and the particles start only once
  // it stands there.
  GetObject().SetParent(data->Parent.Get());
  GetObject().SetLocalPosition({});
  GetObject().SetLocalRotation(kNoRotation);
  GetObject().Require<FollowEffect>().Play();
}

// Gives the caller nothing to hide the effect with; it hides itself after
// Constant::Game::EffectTime.
void ShowDressEffect(Vec3 position) {
  EntityExtension::ShowEntity<FixedEffectEntityLogic>(EntityId::DressEffect,
                                                      FixedEffectEntityLogicData::Create(position));
}

// The entity id chooses which effect appears, while the logic is the same for each: it leaves
// after four seconds, or sooner with its parent.
void ShowAutoFollowEffect(int entityId, int parentSerialId) {
  EntityExtension::ShowEntity<AutoFollowEffectEntityLogic>(
      entityId, AutoFollowEffectEntityLogicData::Create(parentSerialId));
}

}  // namespace fh
