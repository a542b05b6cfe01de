// The logics of art that simply stands somewhere: at the origin, unless its start data says where.
#pragma once

#include "framework/entities/entity.h"

namespace fh {

struct BuildingEntityData : Reference {
  static Pooled<BuildingEntityData> Create(Vec3 position);

  Vec3 worldPostion{};
  Vec3 Scale{1};
};

class BuildingEntityLogic : public EntityLogic {
 public:
  void OnShow(const UserData& userData) override;
};

// The base of the parts of a decoration that appear a little after it.
class BeautifyDelay : public Component {
 public:
  virtual void DelayShow() = 0;
};

// A sport's decoration. It keeps its own scale, and starts the reveal of its parts.
class BeautifyEntityLogic final : public EntityLogic {
 public:
  void OnShow(const UserData& userData) override;
};

// Puts a part of a decoration back in its place whenever it appears.
class BeautifyShowPosition final : public Component {
 public:
  void Describe(Fields& fields) override { FIELD(showLocalPos); }
  void OnEnable() override { GetObject().SetLocalPosition(showLocalPos); }

 private:
  Vec3 showLocalPos{};
};

}  // namespace fh
