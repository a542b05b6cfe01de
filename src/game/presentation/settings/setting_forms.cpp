/*
 * Serves the settings form and the introduction opened from it. The audio flag in the common
 * settings is the state that matters: a tap flips it, and the switch's picture, the music, the
 * playing sounds and the audio listener are then brought into line with it. `CloseForm` saves the
 * settings.
 */
#include "game/presentation/settings/setting_forms.h"

#include "engine/host/links.h"
#include "engine/ui/image.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/sounds/audio_listener_instance.h"
#include "game/foundation/sounds/sound_extensions.h"
#include "game/presentation/camera/hide_camera.h"
#include "game/presentation/forms/ui_extension.h"
#include "game/presentation/widgets/ui_sprites.h"

namespace fh {

void SettingForm::Describe(Fields& fields) {
  UGuiForm::Describe(fields);
  FIELD(audioImg);
  HANDLER(OnClickAudioBtn);
  HANDLER(OnClickCloseBtn);
  HANDLER(OnClickIntroduceBtn);
}

void SettingForm::OnOpen(const UserData& userData) {
  UGuiForm::OnOpen(userData);
  ShowSwitch();
  HideCameraBehind(*this);
}

void SettingForm::OnClose() {
  // Pairs with the hiding in `OnOpen`; without it the camera would stay hidden after the form has
  // gone.
  ShowCameraBehind(*this);
  UGuiForm::OnClose();
}

// The save hangs on this call and not on `OnClose`. Flipping the switch alone does not save.
void SettingForm::CloseForm(bool showAudio) {
  UGuiForm::CloseForm(showAudio);
  GameEntry::SettingMgr().Save();
}

void SettingForm::OnClickAudioBtn() {
  // Only one of the two clicks is heard: the one made while sound is on.
  PlaySound(SoundId::Click);
  // A reference, so the flip writes straight into the settings, and `ShowSwitch`, which reads them
  // afresh, must come after it.
  bool& is_on = GameEntry::SettingMgr().Common.IsOpenAudio;
  is_on = !is_on;
  ShowSwitch();
  if (is_on) {
    PlaySound(SoundId::Click);
    PlayBackgroundMusic();
    AudioListenerInstance::Instance()->Open();
  } else {
    StopAllSounds();
    AudioListenerInstance::Instance()->Close();
  }
}

void SettingForm::OnClickIntroduceBtn() {
  PlaySound(SoundId::Click);
  OpenUIForm(UIFormId::SettingIntroduce);
}

void SettingForm::ShowSwitch() {
  const UISprites& sprites = *UISprites::Instance();
  audioImg->SetSprite(GameEntry::SettingMgr().Common.IsOpenAudio ? sprites.OpenedSwitcher
                                                                 : sprites.ClosedSwitcher);
}

void SettingIntroduceForm::Describe(Fields& fields) {
  UGuiForm::Describe(fields);
  HANDLER(OnClickClose);
  HANDLER(OnCliclContact);
}

void SettingIntroduceForm::OnCliclContact() { Links::Open("community"); }

}  // namespace fh
