/*
 * Plays a box opening as a chain of tween sequences. BoxShow drops the box, ShowNext then gives
 * one card after another through GiveCard, and once the list is used up the award list takes over.
 * The running step is held in cardTween, and both its natural end and a tap lead to ShowNext,
 * which kills it before starting the next. Since a tap can stop a step halfway, GiveCard begins by
 * putting back whatever the last step may have left enlarged, faded or turned.
 */
#include "game/mainscreen/shop/card_reveal.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text.h"
#include "game/foundation/localization/localization_mgr_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/sounds/sound_extensions.h"
#include "game/foundation/tables/data_table_extension.h"
#include "game/foundation/tables/progression_rows.h"
#include "game/goals/tutorial/guide_mgr_component.h"
#include "game/progression/cards/item_upgrade.h"

namespace fh {
namespace {

// Where the box lands, and where the large card comes to rest.
constexpr float kBoxY = -304;
constexpr float kCardY = 225;
constexpr float kSmallestCard = 0.1f;

// A card that stays on its level takes 3.1 seconds: 0.3 waiting, 0.5 rising and turning, 1 for the
// bar, 1 to read and 0.3 to fade. A level gained adds one second more. Taps count from 0.8 seconds
// on.
constexpr float kDropSeconds = 0.4f;
constexpr float kRattleSeconds = 0.3f;
constexpr float kRiseSeconds = 0.3f;
constexpr float kTurnSeconds = 0.2f;
constexpr float kPauseSeconds = 0.5f;
constexpr float kFillSeconds = 0.5f;
constexpr float kRefillSeconds = 1;
constexpr float kReadSeconds = 1;
constexpr float kFadeSeconds = 0.3f;
constexpr float kDealSeconds = 0.3f;
constexpr float kDealInterval = 0.06f;

std::string ExpText(int exp) { return GameEntry::LocalizationMgr().GetString("1797", exp); }

// The two yoyo loops go to `scale` and back, so a swell lasts twice `seconds`, and one that is
// killed midway leaves the object enlarged.
Tween Swell(Object& object, Vec3 scale, float seconds) {
  return Tween::Scale(object, scale, seconds).SetLoops(2, LoopType::Yoyo);
}

}  // namespace

void CardReveal::Describe(Fields& fields) {
  FIELD(box);
  FIELD(xiangzi);
  FIELD(boxLooks);
  FIELD(card);
  FIELD(cardBack);
  FIELD(cardFace);
  FIELD(itemUpgrade);
  FIELD(expText);
  FIELD(effectLv);
  FIELD(effectLevelUp);
  FIELD(counter);
  FIELD(getNum);
  FIELD(tapHint);
  FIELD(awardList);
  FIELD(goldBoxTargetList);
  FIELD(preCards);
  FIELD(preExpLabels);
  FIELD(closeBtn);
  HANDLER(BtnUIBoxBg);
}

void CardReveal::BoxShow(BoxType boxType, std::vector<CardGain> cards) {
  // A refused opening hands in an empty list. Returning before anything is activated matters,
  // because ShopForm takes an active reveal as its sign to refuse closing.
  if (cards.empty()) return;
  cardList = std::move(cards);
  shown_ = 0;
  // The looks must lie in the order of BoxType: Wood is 0 and Gold is 1.
  for (int i = 0; const Ref<Object>& look : boxLooks) look->SetActive(i++ == static_cast<int>(boxType));
  box->SetActive(true);
  counter->SetActive(true);
  card->GetObject().SetActive(false);
  awardList->SetActive(false);
  closeBtn->SetActive(false);
  ShowQualityEffect(0);
  SetCanGoFast(false);
  ShowCardsLeft();
  GetObject().SetActive(true);

  // The box starts at the height where cards come to rest and falls 529 units to kBoxY.
  box->SetLocalPosition({0, kCardY, 0});
  box->SetLocalScale(Vec3{1});
  cardTween = Tween::Sequence(this)
                  .Append(Tween::LocalMoveY(*box, kBoxY, kDropSeconds).SetEase(Ease::InCirc))
                  .AppendCallback([this] {
                    PlaySound(SoundId::ShopBoxDown);
                    xiangzi->Play("land");
                  })
                  .AppendInterval(kRattleSeconds)
                  .OnComplete([this] {
                    xiangzi->Play("open");
                    ShowNext();
                  });
}

void CardReveal::BtnUIBoxBg() {
  if (canGoFast) ShowNext();
}

void CardReveal::ShowNext() {
  // Without this, a step left by a tap would run on to its own OnComplete and call ShowNext again,
  // which would cut the next card short.
  cardTween.Kill();
  ShowQualityEffect(0);
  SetCanGoFast(false);
  if (shown_ < cardList.size()) {
    // The count moves on before the card is shown, but the label follows only when the card has
    // turned. With three cards it reads 3/3 until the first is face up, then 2/3.
    GiveCard(cardList[shown_++]);
  } else {
    ShowAwardListPanel();
  }
}

void CardReveal::GiveCard(const CardGain& gain) {
  Object& object = card->GetObject();
  // A tap may have cut any of these short.
  for (Object* swollen : {box.Get(), itemUpgrade->levelBg.Get(), &itemUpgrade->progress->GetObject()})
    swollen->SetLocalScale(Vec3{1});
  // The card waits in the box, unseen, small and back up, already filled with its state before the
  // gain. RiseAndTurn makes it visible after the pause.
  object.SetActive(false);
  object.SetLocalPosition({0, kBoxY, 0});
  object.SetLocalScale(Vec3{kSmallestCard});
  card->SetAlpha(1);
  cardBack->SetActive(true);
  cardFace->SetActive(false);
  itemUpgrade->Show(gain.before);
  expText->SetText(ExpText(gain.exp));

  cardTween = Tween::Sequence(this)
                  .AppendInterval(kPauseSeconds - kTurnSeconds)
                  .Append(RiseAndTurn(Table<DRCardInfo>().GetDataRow(gain.before.id)->Quality))
                  .Append(GainExp(gain))
                  .AppendCallback([this] { tapHint->SetActive(true); })
                  .AppendInterval(kReadSeconds)
                  .AppendCallback([this] { ShowQualityEffect(0); })
                  .Append(Tween::Fade(*card, 0, kFadeSeconds))
                  .OnComplete([this] { ShowNext(); });
}

Tween CardReveal::RiseAndTurn(int quality) {
  Object& object = card->GetObject();
  return Tween::Sequence(this)
      .AppendCallback([this] {
        PlaySound(SoundId::ShopBoxOpen);
        card->GetObject().SetActive(true);
      })
      .Append(Tween::LocalMoveY(object, kCardY, kRiseSeconds))
      .Join(Tween::Scale(object, 1, kRiseSeconds))
      .Join(Swell(*box, {1, 1.4f, 1}, 0.1f))
      .Append(Tween::Scale(object, {0, 1.1f, 1}, kTurnSeconds / 2).SetEase(Ease::InQuad))
      .AppendCallback([this] {
        cardBack->SetActive(false);
        cardFace->SetActive(true);
      })
      .Append(Tween::Scale(object, 1, kTurnSeconds / 2))
      .AppendCallback([this, quality] {
        ShowQualityEffect(quality);
        SetCanGoFast(true);
        ShowCardsLeft();
      });
}

Tween CardReveal::GainExp(const CardGain& gain) {
  const auto& [before, after, exp] = gain;
  const Tween steps = Tween::Sequence(this);
  // On the same level one fill is enough, from the old experience to the new. Otherwise the bar
  // runs full, the view changes to the new level and the bar starts from 0: with 80 of 100 before
  // and 30 after, it goes 80 to 100, then 0 to 30. Several levels gained at once still show as one
  // such step.
  if (after.level == before.level)
    return steps.AppendInterval(kPauseSeconds).Append(FillBar(before, before.exp, after.exp, kFillSeconds));

  return steps.AppendCallback([] { PlaySound(SoundId::ShopCardUpgrade); })
      .AppendInterval(kPauseSeconds)
      .Append(FillBar(before, before.exp, before.needExp, kFillSeconds))
      .AppendCallback([this, risen = after] {
        itemUpgrade->Show(risen);
        effectLevelUp->Play();
      })
      .Append(FillBar(after, 0, after.exp, kRefillSeconds))
      .Join(Swell(itemUpgrade->progress->GetObject(), Vec3{1.2f}, 0.15f))
      .Join(Swell(*itemUpgrade->levelBg, Vec3{2}, 0.2f));
}

// The state is captured by value, as the tween calls back long after this has returned.
Tween CardReveal::FillBar(const CardState& state, float from_exp, float to_exp, float seconds) {
  return Tween::Value(this, from_exp, to_exp, seconds,
                      [this, state](float exp) { itemUpgrade->ShowExp(state, exp); });
}

// The close button appears only here, so the player can't leave by it before the last card.
// ShowNext has already switched taps off, so a tap on the background does nothing now.
void CardReveal::ShowAwardListPanel() {
  card->GetObject().SetActive(false);
  box->SetActive(false);
  counter->SetActive(false);
  awardList->SetActive(true);
  closeBtn->SetActive(true);
  cardTween = Tween::Sequence(this);
  for (std::size_t i = 0; i < goldBoxTargetList.size(); ++i) {
    Object& place = *goldBoxTargetList[i];
    // Spare places are hidden, and cards beyond the last place are not listed. The views and
    // labels must be at least as many as the places used, or `at` throws.
    place.SetActive(i < cardList.size());
    if (i >= cardList.size()) continue;
    // Each place shows its card right after its own gain, unless the card has reached the cap since.
    const CardState now = CardState::Of(cardList[i].after.id);
    ItemUpgrade& view = *preCards.at(i);
    view.Show(now.isMax ? now : cardList[i].after);
    if (now.isMax) {
      view.progressLv->SetKey("Upgraded");
      view.progressLv->GetObject().SetActive(true);
    }
    preExpLabels.at(i)->SetText(ExpText(cardList[i].exp));
    place.SetLocalScale(Vec3{kSmallestCard});
    // The deals overlap: the third card starts at 0.12 seconds and ends at 0.42.
    cardTween.Insert(i * kDealInterval, Tween::Scale(place, 1, kDealSeconds).SetEase(Ease::OutBack));
  }
  // Set as the deal starts, not when it ends. ShopForm clears it on opening and on closing.
  GameEntry::GuideMgr().BoxIsFinished = true;
}

void CardReveal::ShowCardsLeft() {
  // The difference can't wrap below zero, since ShowNext raises shown_ only while it is less than
  // the size.
  getNum->SetText(fmt::format("{}/{}", cardList.size() - shown_, cardList.size()));
}

void CardReveal::ShowQualityEffect(int quality) {
  for (int i = 1; const Ref<Object>& effect : effectLv) effect->SetActive(i++ == quality);
}

// A tap is taken as soon as the card has turned, but asked for only once its bar shows what the card gained,
// so that the bar the player leaves behind is the card as it now stands.
void CardReveal::SetCanGoFast(bool can) {
  canGoFast = can;
  if (!can) tapHint->SetActive(false);
}

}  // namespace fh
