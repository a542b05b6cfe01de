// Particle effects that are entities: at a point, below an object, or following another entity. One that is
// shown without start data of its own kind hides again at once.
#pragma once

#include <vector>

#include "framework/entities/entity.h"

namespace fh {

class BoxCollider;
class ParticleSystem;

// What the venue's short-lived marks have in common.
class EffectEntityLogic : public EntityLogic {
 protected:
  void HideSelf();
  void HideSelfAfter(double seconds);
  // Keeps `object` active only while the box is in the venue camera's view.
  static void ShowWhileInView(Object& object, const BoxCollider& box);
};

// A mark that moves with another entity for a few seconds, and goes when that does.
class FollowerEntityLogic : public EffectEntityLogic {
 public:
  void OnInit() override;
  void OnUpdate(float, float) override;

 protected:
  void Follow(int parentSerialId);

 private:
  Ref<Entity> _parent;
  Ref<BoxCollider> _box;
};

struct FixedEffectEntityLogicData : Reference {
  static Pooled<FixedEffectEntityLogicData> Create(Vec3 wPos);

  Vec3 WorldPosition{};
};

class FixedEffectEntityLogic final : public EffectEntityLogic {
 public:
  void OnShow(const UserData& userData) override;
};

struct AutoFollowEffectEntityLogicData : Reference {
  static Pooled<AutoFollowEffectEntityLogicData> Create(int parentSerialId);

  int ParentSerialId = 0;
};

class AutoFollowEffectEntityLogic final : public FollowerEntityLogic {
 public:
  void OnShow(const UserData& userData) override;
};

class FollowEffect final : public Component {
 public:
  void Play();

  void Describe(Fields& fields) override;

 private:
  std::vector<Ref<ParticleSystem>> _particleSystems;
};

struct FollowEffectEntityLogicData : Reference {
  static Pooled<FollowEffectEntityLogicData> Create(Object& parent);

  Ref<Object> Parent;
};

// Hangs below the given object until its caller hides it.
class FollowEffectEntityLogic final : public EffectEntityLogic {
 public:
  void OnShow(const UserData& userData) override;
};

// The puff of a change of clothes.
void ShowDressEffect(Vec3 position);
// EntityId::AngryEffect or SmallEffect, over the entity with that serial id.
void ShowAutoFollowEffect(int entityId, int parentSerialId);

}  // namespace fh
