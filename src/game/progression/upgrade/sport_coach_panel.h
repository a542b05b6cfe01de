// The coach tab of an upgrade form: the profit coach, who has levels, and the time coach, who is hired once.
#pragma once

#include "engine/objects/component.h"

namespace fh {

class Image;
class SportUpgrades;
class Text;
class UButtonText;

class SportCoachPanel final : public Component {
 public:
  void Refresh(const SportUpgrades& upgrades);
  // For a time coach who was a gift: he shows as for sale for a second, with touch input off, and then as
  // hired.
  void RevealGift(const SportUpgrades& upgrades);

  void Describe(Fields& fields) override;

 private:
  void RefreshCoachProfit(const SportUpgrades& upgrades);

  Ref<Text> m_Profit1;
  Ref<Text> m_Profit2;
  Ref<Text> m_ProfitProcess;
  Ref<UButtonText> m_ProfitBtn;
  Ref<Text> m_Coach1;
  Ref<Image> m_CocahImge;
  Ref<UButtonText> m_TimeBtn;
};

}  // namespace fh
