#include "framework/forms/ui_group.h"

namespace fh {

void UIGroup::Refresh() {
  while (!RefreshOnce()) {
  }
}

// False when a form closed in answer to what it was told, so that the others need telling again.
bool UIGroup::RefreshOnce() {
  const std::vector<Ref<UIForm>> forms = forms_;
  int depth = UIFormCount();
  bool is_covered = false;
  bool is_paused = false;
  for (const Ref<UIForm>& form : forms) {
    UIFormLogic& logic = form->Logic();
    Guarded(&logic, [&] {
      logic.OnDepthChanged(depth_, depth--);
      if (form && std::exchange(form->is_paused_, is_paused) != is_paused) {
        is_paused ? logic.OnPause() : logic.OnResume();
      }
      if (form && std::exchange(form->is_covered_, is_covered) != is_covered) {
        is_covered ? logic.OnCover() : logic.OnReveal();
      }
    });
    if (forms != forms_) return false;
    is_covered = true;
    is_paused = is_paused || form->PauseCoveredUIForm();
  }
  return true;
}

}  // namespace fh
