// Two rules for the CanvasScaler on the same object. Both follow the window as it is resized.
#pragma once

#include "engine/objects/singleton.h"

namespace fh {

class CanvasScaler;

// The whole design shows, and the canvas is longer one way.
class UIAdapt : public Singleton<UIAdapt> {
 public:
  CanvasScaler& GetCanvasScaler() const { return *_canvasScaler; }

  void OnCreate() override;
  void Update() override;

 private:
  Ref<CanvasScaler> _canvasScaler;
};

// The design covers the screen, and overhangs it one way.
class UIAdaptation : public Component {
 public:
  void Update() override;
};

}  // namespace fh
