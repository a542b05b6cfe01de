// The small behaviours of buttons that are paid with a video.
#pragma once

#include "engine/objects/component.h"
#include "engine/tweens/tween.h"

namespace fh {

// Shows `loading` exactly while no video is ready. It looks when it is enabled and then once a second.
class AdWaitingButton : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

  virtual void RefreshButtons();

 private:
  Ref<Object> loading;
};

// The same, with a second button, `claim`, that takes the place of `ad` once ads are removed.
class AdWaitingClaimButton : public AdWaitingButton {
 public:
  void Describe(Fields& fields) override;
  void RefreshButtons() override;

 protected:
  Ref<Object> ad;
  Ref<Object> claim;
};

// The same, where both buttons can be switched off together.
class AdWaitingClaimMaxButton : public AdWaitingClaimButton {
 public:
  void SetInteractable(bool interactable);
};

// Hides its object for good once ads are removed.
class VideoMark : public Component {
 public:
  void Update() override;
};

// Makes its object swell and wiggle every few seconds.
class AdCanWatchButtonAnimation : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Straighten();

  Tween wiggling_;
};

}  // namespace fh
