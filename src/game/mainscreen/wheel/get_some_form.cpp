/*
 * Shows the prize it is given and runs the prize's grant as it closes.
 */
#include "game/mainscreen/wheel/get_some_form.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/sounds/sound_extensions.h"

namespace fh {

void GetSomeForm::Describe(Fields& fields) {
  UGuiForm::Describe(fields);
  FIELD(m_Icon);
  FIELD(m_Number);
  FIELD(m_Type);
  HANDLER(BtnClose);
}

void GetSomeForm::OnOpen(const UserData& userData) {
  UGuiForm::OnOpen(userData);
  // Cleared before the early return, so that an opening without data can't run a grant left from
  // an earlier one.
  action = nullptr;
  const auto* prize = userData.As<GetSomeFormData>();
  if (prize == nullptr) return;
  m_Icon->SetSprite(prize->icon);
  m_Type->SetSprite(prize->type);
  m_Number->SetText(prize->number);
  action = prize->action;
  PlaySound(SoundId::Match_starUp);
}

void GetSomeForm::CloseForm(bool showAudio) {
  // The member is emptied before the grant runs, so a second close, even one from within the
  // grant, finds nothing to pay.
  if (const auto grant = std::exchange(action, nullptr)) grant(m_Icon->GetObject().Position());
  UGuiForm::CloseForm(showAudio);
}

}  // namespace fh
