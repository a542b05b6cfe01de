/*
 * Runs a spin of the wheel from the video to the payment. The sector is drawn before the wheel
 * moves, and the tween merely turns to it. HandOutPrize then counts the spin, puts the prize in
 * owed_ and opens the prize form, whose closing calls TakePrize. IsTurnning stays set all this
 * while and blocks closing and a second spin. Paying empties owed_, so the player's confirmation
 * and the hook before a save can't both pay the same prize.
 */
#include "game/mainscreen/wheel/turntable_form.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/forms/ui_form.h"
#include "game/foundation/localization/localization_mgr_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/before_save.h"
#include "game/foundation/sounds/sound_extensions.h"
#include "game/foundation/utilities/collections.h"
#include "game/foundation/utilities/i_time.h"
#include "game/foundation/utilities/time_utility.h"
#include "game/foundation/utilities/unit_utils.h"
#include "game/mainscreen/host/ads_mgr.h"
#include "game/mainscreen/hud/hud_form.h"
#include "game/mainscreen/shop/shop_form.h"
#include "game/mainscreen/wheel/get_some_form.h"
#include "game/presentation/camera/modal_count.h"
#include "game/presentation/forms/ui_extension.h"

namespace fh {
namespace {

constexpr char kPlacement[] = "luck";
constexpr float kFullTurn = 360;
constexpr float kSectorAngle = 60;
constexpr int kTurns = 7;
constexpr float kSpinSeconds = 3.5f;
constexpr float kPauseSeconds = 1;
// Within this many degrees of level a sector's prize turns over, as a card does, so that it never reads
// upside down.
constexpr float kTurnOver = 15;

struct PrizeFace {
  // From the top, counter-clockwise.
  float lean;
  // Across, while it turns over.
  float width;
};

// How a prize's picture and label lie on a sector that leans `degrees` from the top. On the upper half they
// lean with their sector and read outward from the hub; on the lower half they are turned over and read
// towards it, and they grow thin and wide again as they pass level.
PrizeFace PrizeFaceAt(float degrees) {
  // Brings the angle between -180 and 180, so 300 becomes -60.
  const float lean = std::remainder(degrees, kFullTurn);
  constexpr float kLevel = kFullTurn / 4;
  // Zero at level and full from 15 degrees away: a lean of 80 or 100 gives 10 / 15, about 0.67.
  const float width = std::min(std::abs(std::abs(lean) - kLevel) / kTurnOver, 1.0f);
  if (std::abs(lean) <= kLevel) return {lean, width};
  // Half a turn towards the top, so 120 becomes -60 and -120 becomes 60.
  return {lean < 0 ? lean + kFullTurn / 2 : lean - kFullTurn / 2, width};
}

std::string AmountText(const WheelPrize& prize) {
  return prize.kind == PrizeKind::Gold ? ToUString(prize.amount)
                                       : std::to_string(static_cast<int>(prize.amount));
}

}  // namespace

void TurntableForm::Describe(Fields& fields) {
  UGuiForm::Describe(fields);
  FIELD(turn);
  FIELD(trim);
  FIELD(rewardIma);
  FIELD(rewardNumber);
  FIELD(spr);
  FIELD(money);
  FIELD(m_BtnWatch);
  FIELD(reloadTime);
  FIELD(m_LeftCounter);
  FIELD(m_CantSpin);
  HANDLER(BtnWatch);
  HANDLER(BtnClose);
}

void TurntableForm::OnInit() {
  UGuiForm::OnInit();
  // A save made while the prize form is still open thus includes the prize. Any cards wait in
  // won_cards_ until TakePrize shows them.
  beforeSave->Subscribe(this, [this] { PayOwedPrize(turn->Position()); });
}

void TurntableForm::OnOpen(const UserData& userData) {
  UGuiForm::OnOpen(userData);
  AdsMgr::Instance()->ReportPlacementOpened(kPlacement);
  // Reset before ShowSpinsLeft, which enables the button by it.
  IsTurnning = false;
  SetAngle(0);
  ShowSectors();
  ShowSpinsLeft();
  // Matched by the -1 in OnClose. The two must stay in balance.
  CountModalForm(1);
}

// Repeated on each update for the countdown, and because a new day brings new spins.
void TurntableForm::OnUpdate(float, float) { ShowSpinsLeft(); }

void TurntableForm::OnClose() {
  // Keeps the end of the sequence from handing out a prize on a closed form.
  spin_.Kill();
  CountModalForm(-1);
  UGuiForm::OnClose();
}

void TurntableForm::CloseForm(bool showAudio) {
  // Refused until the prize has been taken, or has turned out to be none.
  if (!IsTurnning) UGuiForm::CloseForm(showAudio);
}

bool TurntableForm::IsSpinning() {
  const Ref<UIForm> wheel = FindUIForm(UIFormId::Turntable);
  const auto* logic = wheel ? wheel->LogicAs<TurntableForm>() : nullptr;
  // While the video is awaited IsTurnning isn't set yet, so the pending reward is asked for as
  // well.
  return logic != nullptr && (logic->IsTurnning || AdsMgr::Instance()->IsAwaitingReward(*logic));
}

void TurntableForm::ShowSectors() {
  for (int sector = 0; sector < std::ssize(rewardIma); ++sector) {
    const std::optional<WheelPrize> prize = PrizeWheel::PrizeOf(sector);
    Text& label = *rewardNumber.at(sector);
    rewardIma[sector]->GetObject().SetActive(prize.has_value());
    label.GetObject().SetActive(prize.has_value());
    if (!prize) continue;
    // The picture of the kind stands in for a missing icon. It is looked up even when the icon
    // exists, so `money` needs an entry for every kind on the wheel.
    rewardIma[sector]->SetSprite(ItemOr(spr, prize->icon, money.at(static_cast<int>(prize->kind))));
    label.SetText(prize->kind == PrizeKind::Chest ? GameEntry::LocalizationMgr().GetString("Luckchest")
                                                  : AmountText(*prize));
  }
}

void TurntableForm::ShowSpinsLeft() {
  const int left = PrizeWheel::SpinsLeft();
  m_LeftCounter->SetText(GameEntry::LocalizationMgr().GetString("Cashnum", left));
  m_BtnWatch->SetActive(left > 0);
  // During a spin the button stays in view but can't be pressed.
  m_BtnWatch->GetInChildren<Button>()->SetInteractable(!IsTurnning);
  m_CantSpin->SetActive(left == 0);
  reloadTime->SetText(ITime::TimeSecondToString(static_cast<int>(TimeUtility::GetTodayLeftSeconds())));
}

void TurntableForm::SetAngle(float degrees) {
  // Kept as the starting point of the next spin.
  angle_ = degrees;
  turn->SetLocalRotation(Euler({0, 0, degrees}));
  for (int sector = 0; sector < std::ssize(rewardIma); ++sector) {
    // With the wheel at 0, sector 2 leans -120. Its face is then to lean 60, so its picture is
    // turned by 60 + 120 = 180 within the wheel.
    const float lean = degrees - sector * kSectorAngle;
    const PrizeFace face = PrizeFaceAt(lean);
    for (Object* shown : {&rewardIma[sector]->GetObject(), &rewardNumber.at(sector)->GetObject()}) {
      shown->SetLocalRotation(Euler({0, 0, face.lean - lean}));
      shown->SetLocalScale({face.width, 1, 1});
    }
  }
}

void TurntableForm::BtnWatch() {
  if (IsTurnning) return;
  AdsMgr::Instance()->ShowReward(
      kPlacement, this, [this] { WatchAdCallBack(); }, {}, /*record_video=*/false);
}

void TurntableForm::WatchAdCallBack() {
  // Asked again, since the form may have closed or a spin begun between the press and the reward.
  if (IsTurnning || !Available()) return;
  IsTurnning = true;
  PlaySound(SoundId::Lucky);
  // Gold prizes follow the current profit, so the labels are brought up to date before the wheel
  // turns.
  ShowSectors();
  trim->Play("spin");
  const int sector = PrizeWheel::DrawSector();
  // The sectors follow one another clockwise, so each later one reaches the pointer that much sooner.
  const float stop = sector * kSectorAngle - kTurns * kFullTurn;
  // Sector 2 stops at 120 - 2520 = -2400, which is the same place as 120. The next spin starts
  // from that 120. Starting from -2400 itself, it would hardly move.
  const Tween turning = Tween::Value(this, std::remainder(angle_, kFullTurn), stop, kSpinSeconds,
                                     [this](float degrees) { SetAngle(degrees); });
  spin_ = Tween::Sequence(this)
              .Append(turning.SetEase(Ease::InOutSine))
              .AppendCallback([this] { trim->Play("win"); })
              .AppendInterval(kPauseSeconds)
              .OnComplete([this, sector] { HandOutPrize(sector); });
}

void TurntableForm::HandOutPrize(int sector) {
  trim->Play("idle");
  // Counted only once the wheel has stopped, whether or not the sector holds a prize.
  PrizeWheel::CountSpin();
  if (const auto hud = HUDForm::Instance()) hud->CloseTurnTable();
  // Fixes the amount, so the number shown and the sum paid agree even if the profit changes in
  // between.
  owed_ = PrizeWheel::PrizeOf(sector);
  if (!owed_) {
    // No prize form will open to call TakePrize, so the wheel has to be released here, or it could
    // be neither closed nor spun.
    IsTurnning = false;
    return;
  }
  const int kind = static_cast<int>(owed_->kind);
  Log::Debug("index:{}  type:{}", sector, kind);
  auto shown = ReferencePool::Acquire<GetSomeFormData>();
  shown->icon = ItemOr(spr, owed_->icon, money.at(kind));
  shown->type = money.at(kind);
  shown->number =
      owed_->kind == PrizeKind::Chest ? fmt::format("EXP +{}", owed_->expPerCard) : "+" + AmountText(*owed_);
  // Holds a reference and not a bare pointer, because the wheel may be gone when the prize form
  // closes.
  shown->action = [wheel = Ref<TurntableForm>(this)](Vec3 from) {
    if (wheel) wheel->TakePrize(from);
  };
  // If the prize form doesn't open, the prize is paid at once from the wheel's place, which also
  // releases the wheel.
  if (!OpenUIForm(UIFormId::GetSome, std::move(shown))) TakePrize(turn->Position());
}

void TurntableForm::PayOwedPrize(Vec3 from) {
  // With nothing owed this does nothing, and leaves the cards of an earlier payment in won_cards_.
  if (const auto prize = std::exchange(owed_, std::nullopt)) won_cards_ = PrizeWheel::Pay(*prize, from);
}

void TurntableForm::TakePrize(Vec3 from) {
  PayOwedPrize(from);
  IsTurnning = false;
  // These cards may have been paid earlier by the hook before a save. They are moved out, so they
  // are shown only once.
  if (!won_cards_.empty()) OpenUIForm(UIFormId::Shop, ShopFormData::Create(std::exchange(won_cards_, {})));
}

}  // namespace fh
