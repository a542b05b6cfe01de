/*
 * Shows earned money at a point and ends by hiding its own entity. ShowPopCash packs text, place
 * and flags into the start data, and OnShow acts on them. With UseHUD a timer of one second ends
 * the effect; without it the label's animation does, after the same second, so just one of the two
 * hides the entity.
 */
#include "game/presentation/effects/pop_cash.h"

#include "engine/audio/audio_source.h"
#include "engine/tweens/tween.h"
#include "engine/ui/text.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/presentation/camera/camera_action_mgr.h"
#include "game/presentation/entities/entity_extension.h"
#include "game/presentation/entities/entity_id.h"

namespace fh {
namespace {

constexpr float kShowSeconds = 1;
constexpr float kTextHeight = 4;
constexpr float kTextTopHeight = 4.5f;

}  // namespace

Pooled<PopCashEffectEntityLogicData> PopCashEffectEntityLogicData::Create(std::string cashStr, Vec3 wPos,
                                                                          bool useHUD, bool useAudio) {
  auto data = ReferencePool::Acquire<PopCashEffectEntityLogicData>();
  data->CashText = std::move(cashStr);
  data->CashPos = wPos;
  data->UseHUD = useHUD;
  data->UseAudio = useAudio;
  return data;
}

void PopCashEffect::Describe(Fields& fields) {
  FIELD(mText);
  FIELD(mTextMove);
  FIELD(mAudioSource);
}

void PopCashEffectEntityLogic::OnShow(const UserData& userData) {
  const auto* data = userData.As<PopCashEffectEntityLogicData>();
  if (data == nullptr) return HideSelf();
  GetObject().SetPosition(data->CashPos);
  const auto& effect = GetObject().Require<PopCashEffect>();
  // The caller must ask for the sound, the player must have audio on, and the place must be in
  // view, so money earned off screen makes no noise.
  if (data->UseAudio && GameEntry::SettingMgr().Common.IsOpenAudio &&
      CameraActionMgr::Instance()->IsInView(data->CashPos)) {
    effect.mAudioSource->Play();
  }
  // Set both ways, so the choice of an earlier show does not stick to the object.
  effect.mTextMove->SetActive(!data->UseHUD);
  if (data->UseHUD) {
    HideSelfAfter(kShowSeconds);
  } else {
    FloatText(effect, data->CashText);
  }
}

// In the first half second the text fades in at its starting height. In the second half it fades
// out while it rises to a local height of 4.5, since Join runs along with the fade appended just
// before it.
void PopCashEffectEntityLogic::FloatText(const PopCashEffect& effect, const std::string& text) {
  Text& label = *effect.mText;
  Object& carrier = *effect.mTextMove;
  label.SetText(text);
  // The first fade starts from the current alpha, so the label has to begin unseen.
  label.SetAlpha(0);
  // Brings the carrier back to height 4 above its own ground point. Without this, an object shown
  // again would start where its last rise ended.
  carrier.SetPosition(Flat(carrier.Position()) + kUp * kTextHeight);
  Tween::Sequence(this)
      .Append(Tween::Fade(label, 1, kShowSeconds / 2).SetEase(Ease::Linear))
      .Append(Tween::Fade(label, 0, kShowSeconds / 2).SetEase(Ease::Linear))
      .Join(Tween::LocalMoveY(carrier, kTextTopHeight, kShowSeconds / 2).SetEase(Ease::Linear))
      .OnComplete([this] { HideSelf(); });
}

// The text travels along even with useHUD, though OnShow then leaves it unused.
void ShowPopCash(std::string cashStr, Vec3 position, bool useHUD, bool useAudio) {
  EntityExtension::ShowEntity<PopCashEffectEntityLogic>(
      EntityId::PopCash,
      PopCashEffectEntityLogicData::Create(std::move(cashStr), position, useHUD, useAudio));
}

}  // namespace fh
