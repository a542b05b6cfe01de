// What appears in the pool for each place that is bought: a lane's starting block, or a springboard that
// bounces in step with its diver.
#pragma once

#include <string>

#include "engine/objects/component.h"

namespace fh {

class Animator;

class PoolFitting : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  virtual void RefreshShowObj();

  // The number of its place.
  int id = 0;
  Ref<Object> showObj;
};

class SwimmingTable final : public PoolFitting {};

class Springboard final : public PoolFitting {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;

 private:
  void RefreshShowObj() override;
  // Below 0 it comes to rest.
  void BounceFrom(float seconds) const;

  Ref<Animator> animator;
  std::string animationName;
};

}  // namespace fh
