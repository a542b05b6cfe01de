// Archery, the sport that is always built and that the tutorial points at.
#pragma once

#include "game/sports/single/base_single_sport.h"

namespace fh {

class ArrowSport final : public SportOf<BaseSingleSport, SportEnum::Arrow> {
 public:
  static Ref<ArrowSport> Instance() { return instance_; }

  // The tutorial's pointer over the building.
  Object& TipObj() const { return *tipObj; }
  void SetTipObj(bool isShow) const { tipObj->SetActive(isShow); }

  void Describe(Fields& fields) override {
    BaseSingleSport::Describe(fields);
    FIELD(tipObj);
  }
  void OnCreate() override {
    BaseSingleSport::OnCreate();
    instance_ = this;
    SetTipObj(false);
  }

 private:
  inline static Ref<ArrowSport> instance_;

  Ref<Object> tipObj;
};

}  // namespace fh
