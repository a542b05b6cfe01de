// The show of a box being opened: it drops in and bursts open, its cards rise and turn over one by one, and
// then lie side by side. It only shows; the cards have been credited before. A tap moves on to the next card
// once the present one can be read.
#pragma once

#include <vector>

#include "engine/objects/component.h"
#include "engine/tweens/tween.h"
#include "game/mainscreen/shop/shop_boxes.h"

namespace fh {

class Animator;
class CanvasGroup;
class ItemUpgrade;
class ParticleSystem;
class Text;

class CardReveal : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnDisable() override { cardTween.Kill(); }

  // Does nothing without cards.
  void BoxShow(BoxType boxType, std::vector<CardGain> cards);
  void Hide() { GetObject().SetActive(false); }

 private:
  void BtnUIBoxBg();
  void ShowNext();
  void GiveCard(const CardGain& gain);
  Tween RiseAndTurn(int quality);
  Tween GainExp(const CardGain& gain);
  Tween FillBar(const CardState& state, float from_exp, float to_exp, float seconds);
  void ShowAwardListPanel();
  void ShowCardsLeft();
  // None for 0.
  void ShowQualityEffect(int quality);
  void SetCanGoFast(bool can);

  // The box, its animation, and its looks by box type.
  Ref<Object> box;
  Ref<Animator> xiangzi;
  std::vector<Ref<Object>> boxLooks;
  // The large card, which lies where it is to come to rest.
  Ref<CanvasGroup> card;
  Ref<Object> cardBack;
  Ref<Object> cardFace;
  Ref<ItemUpgrade> itemUpgrade;
  Ref<Text> expText;
  // By quality - 1.
  std::vector<Ref<Object>> effectLv;
  Ref<ParticleSystem> effectLevelUp;
  Ref<Object> counter;
  Ref<Text> getNum;
  Ref<Object> tapHint;
  // The award list: its places, and the view and the experience label in each.
  Ref<Object> awardList;
  std::vector<Ref<Object>> goldBoxTargetList;
  std::vector<Ref<ItemUpgrade>> preCards;
  std::vector<Ref<Text>> preExpLabels;
  Ref<Object> closeBtn;

  std::vector<CardGain> cardList;
  std::size_t shown_ = 0;
  // The step that is running.
  Tween cardTween;
  bool canGoFast = false;
};

}  // namespace fh
