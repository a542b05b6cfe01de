// The statue that stands in the venue for the special discount. It is unveiled, with input off and the camera
// on it, when the offer's form closes after the grant.
#pragma once

#include "engine/objects/singleton.h"
#include "framework/events/event_component.h"
#include "game/presentation/taps/base_click_eventer.h"

namespace fh {

struct GoldStatueEventArgs : GameEventArgs {
  bool NeedRefresh = false;
  // The camera goes to the statue whether or not this is set.
  bool NeedFocus = false;

  static Pooled<GoldStatueEventArgs> Create(bool needRefresh, bool needFocus);
};

class GoldStatue final : public Singleton<GoldStatue> {
 public:
  // An unveiling runs.
  static bool IsShowing() { return Instance() && Instance()->is_showing_; }

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  // Shows the statue exactly when it is owned.
  void Refresh();
  void HideShowObj() { showObj->SetActive(false); }

 private:
  void OnGoldStatue(const GoldStatueEventArgs& args);
  void DelayShow();
  void OnShowEnd();

  Ref<Object> showObj;

  bool _active = true;  // whether input was on before the unveiling
  bool is_showing_ = false;
};

class GoldStatueClickEventer final : public BaseClickEventer {
 public:
  void OnClick() override;
};

}  // namespace fh
