// Shows a prize, and hands it over when the player closes it: once, however often it is told to close.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/sprite.h"
#include "game/presentation/forms/ugui_form.h"

namespace fh {

class Image;
class Text;

struct GetSomeFormData : Reference {
  Sprite icon;
  std::string number;
  Sprite type;
  // The grant, which is told where the icon is.
  std::function<void(Vec3)> action;
};

class GetSomeForm : public UGuiForm {
 public:
  void Describe(Fields& fields) override;
  void OnOpen(const UserData& userData) override;
  void CloseForm(bool showAudio) override;

 private:
  void BtnClose() { CloseForm(true); }

  Ref<Image> m_Icon;
  Ref<Text> m_Number;
  Ref<Image> m_Type;
  std::function<void(Vec3)> action;
};

}  // namespace fh
