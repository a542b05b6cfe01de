// Makes the entity group "Canvas" a canvas in the world, so that its entities can be texts and images.
#pragma once

#include "engine/ui/canvas.h"
#include "framework/entities/entity.h"

namespace fh {

class GameMainEntityGroupHelper final : public EntityGroupHelperBase {
 public:
  void OnCreate() override {
    if (GetObject().Name() != "Entity Group - Canvas") return;
    // Or the canvas would be enabled, and cover the screen, before it knows that it is in the world.
    GetObject().SetActive(false);
    GetObject().Add<RectTransform>();
    Canvas& canvas = GetObject().Add<Canvas>();
    canvas.SetInWorld();
    canvas.SetSortingOrder(1);
    GetObject().SetActive(true);
  }
};

}  // namespace fh
