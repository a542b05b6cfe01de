// A form is one screen or dialog, known by a serial id while it is open. Its object and logic are kept and
// opened again, so a Ref to the logic outlasts a closing: ask Available().
#pragma once

#include <string>

#include "engine/objects/component.h"
#include "framework/references/user_data.h"

namespace fh {

class UIForm;
class UIGroup;

// A form's behaviour; it stands on the top object of the form's template. An override calls its base first.
class UIFormLogic : public Component {
 public:
  // Once for each object, before its first OnOpen.
  virtual void OnInit() {}
  // The start data stays valid until the end of the frame in which the form closes.
  virtual void OnOpen(const UserData& /*userData*/) { SetVisible(true); }
  virtual void OnClose() { SetVisible(false); }
  // A form is covered while another lies above it in its group, and paused while one of those asks for that.
  virtual void OnPause() { SetVisible(false); }
  virtual void OnResume() { SetVisible(true); }
  virtual void OnCover() {}
  virtual void OnReveal() {}
  // Every frame while open and not paused.
  virtual void OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
  // The lowest form of a group has depth 1.
  virtual void OnDepthChanged(int /*uiGroupDepth*/, int /*depthInUIGroup*/) {}

  UIForm& GetUIForm() const { return *form_; }
  // From just before OnOpen until just before OnClose.
  bool Available() const { return is_available_; }
  bool Visible() const { return is_available_ && is_visible_; }
  void SetVisible(bool visible);

 protected:
  virtual void InternalSetVisible(bool visible) { GetObject().SetActive(visible); }

 private:
  friend class UIComponent;

  UIForm* form_ = nullptr;
  bool is_available_ = false;
  bool is_visible_ = false;
};

// What the form manager knows of an open form. A Ref to it goes empty when the form closes.
class UIForm final : public Component {
 public:
  int SerialId() const { return serial_id_; }
  const std::string& UIFormAssetName() const { return asset_; }
  UIGroup& Group() const { return *group_; }
  bool PauseCoveredUIForm() const { return pauses_covered_; }
  bool UseBackKey() const { return uses_back_key_; }
  UIFormLogic& Logic() const { return *logic_; }
  // Null when the logic is of another class.
  template <class T>
  T* LogicAs() const {
    return dynamic_cast<T*>(logic_);
  }

 private:
  friend class UIComponent;
  friend class UIGroup;

  int serial_id_ = 0;
  std::string asset_;
  UIGroup* group_ = nullptr;
  UIFormLogic* logic_ = nullptr;
  UserData user_data_;
  bool pauses_covered_ = false;
  bool uses_back_key_ = false;
  bool is_covered_ = false;
  bool is_paused_ = false;
};

inline void UIFormLogic::SetVisible(bool visible) {
  if (std::exchange(is_visible_, visible) != visible) InternalSetVisible(visible);
}

}  // namespace fh
