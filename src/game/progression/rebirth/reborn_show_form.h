// Covers the screen with the new venue's name and factor while a rebirth runs behind it. It gives input back
// after a while, and goes by itself a little later, but never before the rebirth is over.
#pragma once

#include "framework/references/reference_pool.h"
#include "game/presentation/forms/ugui_form.h"

namespace fh {

class Button;
class RebornPicture;
class Text;

struct RebornShowFormData : Reference {
  int Lv = 0;
  // Runs once the screen is covered.
  Action OnShowAction;

  static Pooled<RebornShowFormData> Create(int lv, Action onShowAction);
};

class RebornShowForm : public UGuiForm {
 public:
  // For this long the player can only watch.
  static constexpr double kLockedSeconds = 7;

  void Describe(Fields& fields) override;
  void OnOpen(const UserData& userData) override;
  void OnClose() override;

 private:
  void RefreshCloseBtn();
  void CloseSelf();
  void OnClickCloseBtn();
  // The template's clip calls this in time with its pictures.
  void OnFireworks();

  Ref<RebornPicture> picture;
  Ref<Text> terrainNameText;
  Ref<Text> multiText;
  Ref<Button> closeBtn;
};

}  // namespace fh
