/*
 * Decides which platforms are present from the number of places bought, and which of them hosts
 * the player left over in an odd game. RefreshShowObj() works out the whole state from the
 * settings and the running sport, on enabling and when a platform event arrives. Between those,
 * stage events switch the substitute on and off. The derived classes add their own objects through
 * the virtual methods, and the base's OnDisable() ends their subscriptions as well.
 */
#include "game/sports/duels/duel_platform.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/settings/sport_settings.h"
#include "game/sports/group/base_multi_sport.h"
#include "game/sports/manager/sport_mgr_component.h"
#include "game/sports/sport_events.h"

namespace fh {
namespace {

constexpr char kSandbagSwing[] = "shadai";
constexpr float kSandbagSwingSeconds = 6;

}  // namespace

void DuelPlatform::Describe(Fields& fields) {
  FIELD(id);
  FIELD(showObj);
  OPTIONAL_FIELD(singleFightObj);
}

void DuelPlatform::OnEnable() {
  RefreshShowObj();
  GameEntry::Event().Subscribe(this, &DuelPlatform::OnSportStateChange);
}

void DuelPlatform::OnDisable() { GameEntry::Event().UnsubscribeAll(this); }

bool DuelPlatform::IsNeeded() const {
  // Two places share a platform, rounded up: with 3 places, (3 + 1) / 2 = 2, so platforms 1 and 2
  // are needed and 3 is not.
  return id <= (GameEntry::SettingMgr().GetSportSetting(sport_)->m_SportNum + 1) / 2;
}

void DuelPlatform::RefreshShowObj() {
  showObj->SetActive(IsNeeded());
  if (!IsNeeded()) return ShowSubstitute(false);
  const auto sport = GameEntry::SportsMgr().GetSport(sport_).As<BaseMultiSport>();
  if (!sport) {
    Log::Error("{}", sport_ == SportEnum::Boxing ? "boxingSport is empty" : "fencingSport is empty");
    return;
  }
  // A platform enabled in the middle of a game gets no StartEffect or Show for it, so it joins
  // here at the time already played. With 5 players, HostsSolo() picks id 5 / 2 + 1 = 3.
  const bool is_solo =
      sport->SportStage() == BaseMultiSport::MultiSportStage::Sporting && HostsSolo(sport->SportingNum());
  ShowSubstitute(is_solo);
  if (is_solo) OnSoloShow(sport->SportedTime());
}

void DuelPlatform::ShowSubstitute(bool is_shown) const {
  if (singleFightObj) singleFightObj->SetActive(is_shown);
}

void DuelPlatform::OnSportStateChange(const MultiSportStageChangeEventArgs& args) {
  if (args.SportEnum != sport_ || !IsNeeded()) return;
  if (args.Stage == MultiSportDetailedStage::StartEffect) ShowSubstitute(HostsSolo(args.SportingNum));
  // This also reaches platforms without a solo player, so an override must check for itself
  // whether its substitute is active.
  if (args.Stage == MultiSportDetailedStage::Show) OnSoloShow(0);
  if (args.Stage == MultiSportDetailedStage::Hide) ShowSubstitute(false);
}

void BoxingPlatform::Describe(Fields& fields) {
  DuelPlatform::Describe(fields);
  OPTIONAL_FIELD(animator);
}

void BoxingPlatform::OnEnable() {
  DuelPlatform::OnEnable();
  GameEntry::Event().Subscribe<BoxingPlatformShowGameArgs>(this, [this](const auto&) { RefreshShowObj(); });
}

void BoxingPlatform::OnSoloShow(float seconds) {
  // The swing repeats every 6 seconds, so joining 20 seconds into the show starts it at 2.
  if (animator && animator->GetObject().IsActive())
    animator->Play(kSandbagSwing, std::fmod(seconds, kSandbagSwingSeconds));
}

void FencingPlatform::Describe(Fields& fields) {
  DuelPlatform::Describe(fields);
  FIELD(emptyObj);
}

void FencingPlatform::OnEnable() {
  DuelPlatform::OnEnable();
  GameEntry::Event().Subscribe<FencingPlatformShowGameArgs>(this, [this](const auto&) { RefreshShowObj(); });
}

// The base's OnEnable() calls this override, so emptyObj is right from the start.
void FencingPlatform::RefreshShowObj() {
  emptyObj->SetActive(!IsNeeded());
  DuelPlatform::RefreshShowObj();
}

}  // namespace fh
