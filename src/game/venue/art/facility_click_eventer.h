// The base of a facility's tap target: its model greys under the finger, and a tap opens its form, unless a
// form is still loading.
#pragma once

#include "game/presentation/taps/base_click_eventer.h"

namespace fh {

class ModelClickGroups;

class FacilityClickEventer : public BaseClickEventer {
 public:
  void OnCreate() override;
  void OnClick() final;

 private:
  virtual void ShowForm() = 0;

  void PointDownAction() override;
  void PointUpAction() override;

  // Empty for a model without a pressed look.
  Ref<ModelClickGroups> group;
};

}  // namespace fh
