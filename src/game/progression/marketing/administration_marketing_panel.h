// The office's marketing tab: the level, and the choice among the timed activities. While one runs it is the
// chosen one, and the moment it ends another can be started.
#pragma once

#include "game/foundation/settings/venue_settings.h"
#include "game/presentation/widgets/buttons.h"

namespace fh {

class Image;
class Slider;

// One of the activities to choose from.
class MarketingButton final : public UButton {
 public:
  void Show(MarketingEnum activity, bool is_chosen, bool can_choose);

  void Describe(Fields& fields) override;

 private:
  Ref<Image> _bg;
  Ref<Text> effectText;
  Ref<Text> durationText;
};

class AdministrationMarketingPanel final : public Component {
 public:
  void Init();

  void Describe(Fields& fields) override;
  void Update() override;

 private:
  void UpdateLvText();
  void UpdateAvtivityButtons();
  void UpdateTime();

  void OnClickUpgradeButton();
  void OnClickActivityBtn(MarketingEnum activity);
  void OnClickSubscribeActivityBtn();

  Ref<UConsecutiveButtonText> m_UpgradeBrandBtn;
  Ref<Slider> m_Slider;
  Ref<Text> m_LvText;
  Ref<Text> m_BronSpeedText;
  Ref<Image> m_VolumeSpeedImg;

  Ref<MarketingButton> m_PressBtn;
  Ref<MarketingButton> m_RadioBtn;
  Ref<MarketingButton> m_TVBtn;
  Ref<MarketingButton> m_NetworkBtn;
  Ref<Text> m_ActivityName;
  Ref<Text> m_ActivityPrecentText;
  Ref<Slider> m_ActivityTime;
  Ref<Text> m_ActivityTimeText;
  Ref<UpgradeButton> m_MarketingActivity;

  MarketingEnum curMarketingEnum = MarketingEnum::Press;
  MarketingEnum running_ = MarketingEnum::None;
  double marketingPrice = 0;  // as the start button shows it
  float time = 0;             // since the remaining time was drawn
};

}  // namespace fh
