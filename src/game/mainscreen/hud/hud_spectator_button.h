// The call to the stands while the spectators can be tapped: its ring fills over that time, and a tap takes
// the camera there.
#pragma once

#include "engine/objects/component.h"
#include "engine/tweens/tween.h"

namespace fh {

class Image;

class HUDSpectatorButton : public Component {
 public:
  void Describe(Fields& fields) override;
  void Show(bool shown);

 private:
  void OnClickSpectatorBtn();

  Ref<Image> m_SpectatorProcess;

  Tween filling_;
};

}  // namespace fh
