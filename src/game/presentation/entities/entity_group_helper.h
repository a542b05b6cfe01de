// Makes the entity group "Canvas" a canvas in the world, so that its entities can be texts and images.
#pragma once

#include "engine/ui/canvas.h"
#include "framework/entities/entity.h"

namespace fh {

class GameMainEntityGroupHelper final : public EntityGroupHelperBase {
 public:
  void OnCreate() override {
    if (GetObject().Name() != "Entity Group - Canvas") return;
    GetObject().Add<RectTransform>();
    Canvas& canvas = GetObject().Add<Canvas>();
    canvas.SetInWorld();
    canvas.SetSortingOrder(1);
  }
};

}  // namespace fh
