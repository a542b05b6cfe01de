/*
 * Drives the match by timers through an interval, an entry window, the match itself and a reward
 * stage that lasts until it is paid. The window opens only after a reminder has been read, and it
 * does not end while its form is open or loading. The rank follows from how far the undoubled
 * profit has grown since the offer was made. State changes go through SetState, so that the button
 * on the main screen follows them.
 */
#include "game/goals/match/match_mgr_component.h"

#include "engine/time/time.h"
#include "framework/forms/ui_component.h"
#include "game/foundation/localization/localization_mgr_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/goal_settings.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/settings/sport_settings.h"
#include "game/foundation/tables/content_row.h"
#include "game/foundation/tables/data_table_mgr_component.h"
#include "game/mainscreen/ads/profit_multiple.h"
#include "game/mainscreen/hud/hud_form.h"
#include "game/mainscreen/popups/pop_form_mgr_component.h"
#include "game/presentation/dialogs/dialog_data.h"
#include "game/presentation/forms/ui_form_id.h"
#include "game/progression/cards/card_mgr_component.h"
#include "game/sports/manager/sport_mgr_component.h"

namespace fh {
namespace {

constexpr char kWindowTimer[] = "LoopSetIntervalState";
constexpr double kBasketballRetrySeconds = 5;
constexpr double kWindowRetrySeconds = 1;
// A profit of 1200 a minute makes a fee of 400, before the card's discount.
constexpr double kEntriesPerMinuteProfit = 3;

struct Placing {
  double growth;   // the profit must have grown by more than this share
  double minutes;  // of profit, as the reward
};

// From the first rank down; whoever reaches none of them is last.
constexpr Placing kPodium[] = {{3, 5}, {2, 3}, {0.3, 2}};
constexpr int kLastRank = std::size(kPodium) + 1;

bool IsOnPodium(int rank) { return rank >= 1 && rank < kLastRank; }

// The fee form names this rank beside the prize it shows, so that the figure says what it pays for.
constexpr int kAdvertisedRank = 2;

double MinuteProfit() { return GameEntry::SportsMgr().GetAllMinuteProfit(); }

// Used at both ends of the growth measurement, while fee and reward use the plain profit. The
// local object has to live until MinuteProfit() has returned; a temporary would be gone before the
// call.
double UndoubledMinuteProfit() {
  const ProfitMultiple::IngoreDoubleAd undoubled;
  return MinuteProfit();
}

}  // namespace

// Until basketball is built it runs again every 5 seconds. Clearing all timers first keeps a
// repeated start from leaving two cycles running.
void MatchMgrComponent::StartMatch() {
  const DRContent& content = GameEntry::DataTableMgr().DrContent();
  MATCH_TIME = content.Matchtime;
  INTERVAL_TIME = content.MatchCD;
  CancelAllTimers();
  SetState(MatchState::Interval);
  if (GameEntry::SettingMgr().SportGroup.IsOpened(SportEnum::Basketball)) {
    StartTimer("SetShowState", FIRST_INTERVAL, [this] { SetShowState(); });
  } else {
    StartTimer("StartMatch", kBasketballRetrySeconds, [this] { StartMatch(); });
  }
}

void MatchMgrComponent::SetState(MatchState state) {
  _state = state;
  // The screen may not exist yet; its button reads the state when it opens.
  if (const auto screen = HUDForm::Instance()) screen->SetMatchButton();
}

void MatchMgrComponent::SetShowState() {
  // The dialog may outlast this component, so the callback checks a reference instead of using a
  // bare this. Until it is read the state stays Interval.
  const auto on_read = [self = Ref<MatchMgrComponent>(this)] {
    if (self) self->OpenEntryWindow();
  };
  GameEntry::PopFormMgr().PushForm(
      UIFormId::Talk, TalkFormData::Create(GameEntry::LocalizationMgr().GetString("MatchRemind"), on_read));
}

void MatchMgrComponent::OpenEntryWindow() {
  _showTime = Time::Now();
  SetState(MatchState::Show);
  RestartTimer(kWindowTimer, SHOW_TIME, [this] { LoopSetIntervalState(); });
}

void MatchMgrComponent::LoopSetIntervalState() {
  const UIComponent& forms = GameEntry::UI();
  // The window's time is up, but an offer on show can still be accepted, so this looks again each
  // second until the form is gone.
  if (matchFormSerialId &&
      (forms.HasUIForm(*matchFormSerialId) || forms.IsLoadingUIForm(*matchFormSerialId))) {
    RestartTimer(kWindowTimer, kWindowRetrySeconds, [this] { LoopSetIntervalState(); });
  } else {
    SetIntervalState();
  }
}

void MatchMgrComponent::SetIntervalState() {
  SetState(MatchState::Interval);
  RestartTimer("SetShowState", INTERVAL_TIME, [this] { SetShowState(); });
}

void MatchMgrComponent::SetMatchingState() {
  // Left running, this timer would throw the match back to Interval.
  CancelTimer(kWindowTimer);
  RestartTimer("OnMatchingOver", MATCH_TIME, [this] { SetState(MatchState::Reward); });
  // Stored before the state changes, because the button reads the time left as soon as it is told.
  _matchStartTime = Time::Now();
  SetState(MatchState::Matching);
}

MatchOffer MatchMgrComponent::MakeOffer() {
  // With a profit of 1200, the offer shows 3 minutes of it, 3600, as the prize for rank 2.
  matchStartMinuteProfit = UndoubledMinuteProfit();
  const double profit = MinuteProfit();
  return {profit, profit * kPodium[kAdvertisedRank - 1].minutes, kAdvertisedRank,
          profit / kEntriesPerMinuteProfit * GameEntry::CardMgr().DiscountFactor(CardId::MatchCost)};
}

bool MatchMgrComponent::Enter(const MatchOffer& offer) {
  // The state is tested first, so that no fee is taken outside the entry window.
  if (_state != MatchState::Show || !GameEntry::SettingMgr().Common.TakeOffGoldCoin(offer.fee)) return false;
  SetMatchingState();
  return true;
}

void MatchMgrComponent::PayReward(int rank, double reward, Vec3 from) {
  // Makes the payment single: SetIntervalState at the end leaves the Reward state, and a second
  // call stops here.
  if (_state != MatchState::Reward) return;
  matchStartMinuteProfit = kNoStartProfit;
  SettingMgrComponent& saved = GameEntry::SettingMgr();
  saved.Match.LastRank = rank;
  saved.Match.HasFinished = true;
  saved.Common.AddGoldCoin(reward * GameEntry::CardMgr().BonusFactor(CardId::MatchReward), from);
  SetIntervalState();
}

int MatchMgrComponent::GetCurrentRank() const {
  // Growth from 100 to 350 is 2.5, not above 3 but above 2, hence rank 2. A growth of exactly 2
  // gives rank 3, since the comparison is strict.
  const double growth = (UndoubledMinuteProfit() - matchStartMinuteProfit) / matchStartMinuteProfit;
  for (int rank = 1; rank < kLastRank; ++rank) {
    if (growth > kPodium[rank - 1].growth) return rank;
  }
  return kLastRank;
}

double MatchMgrComponent::GetRewardCoin(int rank) const {
  // Based on the profit at the time of the call, so growth raises the reward too: 350 a minute at
  // rank 2 pays 1050, and the last rank gets one minute's worth.
  return MinuteProfit() * (IsOnPodium(rank) ? kPodium[rank - 1].minutes : 1);
}

std::string MatchMgrComponent::GetRankText(int rank) const {
  return GameEntry::LocalizationMgr().GetString(
      fmt::format("MatchAwardLv{}", IsOnPodium(rank) ? rank : kLastRank));
}

double MatchMgrComponent::GetLeftShowSeconds() const {
  // Held at 0, since the window can outlast its time while the form is open.
  return std::max(0.0, _showTime + SHOW_TIME - Time::Now());
}

double MatchMgrComponent::GetLeftMatchingSeconds() const {
  return std::max(0.0, _matchStartTime + MATCH_TIME - Time::Now());
}

}  // namespace fh
