// A card of the rebirth list. Only that of the next level can be bought.
#pragma once

#include "engine/objects/component.h"

namespace fh {

class RebornPicture;
class Text;
class UButtonText;

class RebronItem : public Component {
 public:
  // The gold for the rebirth into this level, after every discount. Throws when there is no such level.
  static double RebornPrice(int lv);
  // The button follows the wallet for the next level, and stays grey for any other.
  static bool CanBuy(int lv);

  void Describe(Fields& fields) override;
  void Update() override;

  // As a level that is reached, the next, or a later one. A later one that is kept secret hides the card.
  void UpdateItem(int lv);
  void UpdateItemUnkonow();

 private:
  static constexpr int kUnknown = -1;

  void ShowParts(bool is_reached, bool is_coming);
  void OnClickRebronButton();
  void OnClickPreviewButton();

  Ref<Text> m_LvText;
  Ref<Text> m_ProfitText;
  Ref<Text> m_IntroduceText;
  Ref<RebornPicture> m_Icon;
  Ref<UButtonText> m_RebronBtn;
  Ref<Object> m_PreviewBtn;
  Ref<Object> m_UpgradedImage;
  Ref<Object> m_Tip;

  int rLv = kUnknown;
};

}  // namespace fh
