// The top bar. It shows the wallet, and when a change says where on the screen it came from, the counter
// waits for the coins or gems that fly from there. Whatever happens meanwhile, it ends at the latest total.
#pragma once

#include <optional>

#include "game/presentation/forms/ugui_form.h"

namespace fh {

class FlyingReward;
class Text;
struct DiamondUpdateEventArgs;
struct GoldUpdateEventArgs;

class AlwaysForm : public UGuiForm {
 public:
  // None while the bar is closed.
  static std::optional<int> FormSerialId();

  void Describe(Fields& fields) override;
  void OnOpen(const UserData& userData) override;
  void OnClose() override;

 private:
  void UpdateGold(const GoldUpdateEventArgs& change);
  void UpdateDiamond(const DiamondUpdateEventArgs& change);
  void ShowGold();
  void ShowDiamonds();
  void OnClickShopBtn();
  void OnClickTestBtn();
  void OnClickTest2Btn();

  Ref<Text> m_GoldText;
  Ref<Text> m_DiamondText;
  Ref<FlyingReward> m_FlyCashEffect;
  Ref<FlyingReward> m_FlyEffect;
  Ref<Object> testButtons;

  double m_Gold = 0;
  int m_Diamond = 0;
};

}  // namespace fh
