// The base of every form: a layer over the whole screen, sorted by its group and its depth there. When its
// top object has an Animator with the state "formHide", hiding plays that first, and no control works
// meanwhile.
#pragma once

#include "framework/forms/ui_form.h"

namespace fh {

class Canvas;

class UGuiForm : public UIFormLogic {
 public:
  // The sorting orders that one form has to itself.
  static constexpr int DepthFactor = 100;

  // A class that overrides this calls it too.
  void OnCreate() override;
  void OnInit() override;
  void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) override;
  // Does nothing to a form that is already closed.
  virtual void CloseForm(bool showAudio);

  int OriginalDepth() const { return original_depth_; }
  int Depth() const;
  // From when it has finished appearing until it begins to hide.
  bool IsFormShow() const { return is_form_show_; }

 protected:
  void InternalSetVisible(bool visible) override;

 private:
  void FinishHiding();

  Ref<Canvas> m_CachedCanvas;
  int original_depth_ = 0;
  bool is_form_show_ = false;
};

}  // namespace fh
