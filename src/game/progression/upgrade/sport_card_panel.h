// How many of a sport's cards the player owns and, at a tap, what they do. Nothing shows while none is owned.
#pragma once

#include "engine/objects/component.h"
#include "game/sports/sport_enum.h"

namespace fh {

class Text;

class SportCardPanel final : public Component {
 public:
  void UpdateCardInfo(SportEnum sport);
  void CloseCard() { cardDesNode->SetActive(false); }

  void Describe(Fields& fields) override;

 private:
  void BtnCard() { cardDesNode->SetActive(!cardDesNode->IsActiveSelf()); }
  void OnClickCardIcon();

  Ref<Object> cardNode;
  Ref<Text> cardNum;
  Ref<Object> cardDesNode;
  Ref<Text> cardMsg;
};

}  // namespace fh
