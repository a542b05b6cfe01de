// A prop entity gives an animated thing of a show, such as the ball, the look of the sport's current stage.
#pragma once

#include <memory>

#include "framework/entities/entity.h"

namespace fh {

class Material;

// A prop either changes the look of the animated thing, or hangs on it and moves with it.
enum class SportPropHandleType { Skin, Attach };
constexpr auto NamesOf(SportPropHandleType) { return std::to_array<std::string_view>({"skin", "attach"}); }

class BaseSportProp : public Component {
 public:
  SportPropHandleType HandleType() const { return handleType; }
  virtual void Handle(Object& propPivot) const = 0;

  void Describe(Fields& fields) override { FIELD(handleType); }

 private:
  SportPropHandleType handleType = SportPropHandleType::Skin;
};

// Gives its material to the renderer on the pivot.
class BasketballSportProp final : public BaseSportProp {
 public:
  void Handle(Object& propPivot) const override;

  void Describe(Fields& fields) override;

 private:
  std::shared_ptr<Material> material;
};

// Is a model of its own.
class BaseballSportProp final : public BaseSportProp {
 public:
  void Handle(Object&) const override {}
};

struct SportPropEntityLogicData : Reference {
  static Pooled<SportPropEntityLogicData> Create(int parentEntity, Object& propPivot);

  int ParentEntity = 0;
  Ref<Object> PropPivot;
};

// Hides itself when its show has gone.
class SportPropEntityLogic final : public EntityLogic {
 public:
  void OnShow(const UserData& userData) override;
  void OnAttachTo(EntityLogic& parent) override;
};

}  // namespace fh
