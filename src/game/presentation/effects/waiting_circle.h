// The circle that fills while something takes its time. It stays, full, until its caller hides it.
#pragma once

#include <optional>

#include "game/presentation/effects/effect_entities.h"

namespace fh {

class Image;

struct WaitingCircle final : Component {
  void Describe(Fields& fields) override;

  Ref<Image> mFillImage;
  Ref<BoxCollider> Box;
};

// Marks the part of a moving figure that its circle should follow.
class WaitingCircleFollowTarget final : public Component {};

struct WaitingCircleEntityData : Reference {
  Vec3 Position{};
  float ContinueTime = 0;
};

struct FollowWaitingCircleEntityData : Reference {
  Ref<Object> Target;
  float ContinueTime = 0;
};

class WaitingCircleEntityLogic : public EffectEntityLogic {
 public:
  void OnInit() override;
  void OnShow(const UserData& userData) override;
  void OnUpdate(float elapseSeconds, float) override;

 protected:
  void Begin(float seconds);

 private:
  Ref<WaitingCircle> m_WaitCircle;
  float m_LeftTime = 0;
  float m_ContinueTime = 0;
};

class FollowWaitingCircleEntityLogic final : public WaitingCircleEntityLogic {
 public:
  void OnShow(const UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnHide() override { _target = nullptr; }

 private:
  Ref<Object> _target;
};

namespace EntityExtension {

std::optional<int> ShowWaitingCircleEntity(Vec3 worldPosition, float duration);
std::optional<int> ShowFollowWaitingCircleEntity(Object& target, float duration);

}  // namespace EntityExtension
}  // namespace fh
