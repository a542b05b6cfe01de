// A group is a stack of forms at one depth. It keeps each form told of its depth, and of being covered or
// paused.
#pragma once

#include <string>
#include <vector>

#include "framework/forms/ui_form.h"

namespace fh {

// Stands on the object of each group, "UI Group - <name>", to give it its place in the picture.
class UIGroupHelperBase : public Component {
 public:
  virtual void SetDepth(int depth) = 0;
};

class UIGroup final : public Component {
 public:
  const std::string& Name() const { return name_; }
  int Depth() const { return depth_; }
  int UIFormCount() const { return static_cast<int>(forms_.size()); }
  // The top form; empty when there is none.
  Ref<UIForm> CurrentUIForm() const { return forms_.empty() ? nullptr : forms_.front(); }
  // Top first.
  std::vector<Ref<UIForm>> GetAllUIForms() const { return forms_; }

 private:
  friend class UIComponent;

  void Refresh();
  bool RefreshOnce();

  std::string name_;
  int depth_ = 0;
  std::vector<Ref<UIForm>> forms_;
};

}  // namespace fh
