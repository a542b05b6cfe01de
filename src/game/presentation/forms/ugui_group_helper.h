// Makes a group of forms a layer over the screen's safe area, above every group of a lower depth.
#pragma once

#include "framework/forms/ui_group.h"

namespace fh {

class UGuiGroupHelper : public UIGroupHelperBase {
 public:
  // The sorting orders that one group has to itself.
  static constexpr int DepthFactor = 1000;

  void OnCreate() override;
  void SetDepth(int depth) override;
};

}  // namespace fh
