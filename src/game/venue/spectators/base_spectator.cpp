/*
 * Switches a figure between sitting and cheering under a bubble of cash, and lists the enabled
 * figures by sport for others to pick from. ShowPopCash() raises the bubble and starts a timer. A
 * tap or the timer ends it through StateSit(), which also cancels the timer, so that an old one
 * cannot cut the next bubble short.
 */
#include "game/venue/spectators/base_spectator.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/run_state.h"
#include "engine/drawing/camera.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/sounds/sound_extensions.h"
#include "game/foundation/tables/data_table_mgr_component.h"
#include "game/foundation/utilities/unit_utils.h"
#include "game/mainscreen/hud/hud_menu.h"
#include "game/presentation/camera/camera_action_mgr.h"
#include "game/presentation/effects/pop_cash.h"
#include "game/venue/spectators/spectator_mgr_component.h"

namespace fh {
namespace {

constexpr float kCrossFadeSeconds = 0.3f;
constexpr char kSitTimer[] = "StateSit";

RunState<std::map<SportEnum, std::vector<Ref<BaseSpectator>>>> spectatorDict;

const char* Either(const char* one, const char* other) { return Random::Int(0, 2) == 0 ? one : other; }

}  // namespace

// This is the live list, which changes as figures are enabled or disabled, so a caller that
// filters it works on a copy. A sport without figures gives an empty one.
const std::vector<Ref<BaseSpectator>>& BaseSpectator::OfSport(SportEnum sport) {
  return (*spectatorDict)[sport];
}

void BaseSpectator::Describe(Fields& fields) {
  FIELD(animator);
  OPTIONAL_FIELD(awardObj);
  OPTIONAL_FIELD(cashObj);
  OPTIONAL_FIELD(diamondObj);
  OPTIONAL_FIELD(clickEventer);
  FIELD(actionType);
}

void BaseSpectator::OnCreate() {
  if (clickEventer) clickEventer->ClickAction = [this] { OnClick(); };
}

void BaseSpectator::OnEnable() {
  (*spectatorDict)[GetSportEnum()].emplace_back(this);
  StateSit();
}

void BaseSpectator::OnDisable() {
  std::erase((*spectatorDict)[GetSportEnum()], this);
  CancelTimer(kSitTimer);
}

void BaseSpectator::StateSit() {
  CancelTimer(kSitTimer);
  _stage = SpectatorStage::Sit;
  animator->CrossFade(actionType == SpectatorActionType::Stand ? "stand" : Either("sit1", "sit2"),
                      kCrossFadeSeconds);
  if (awardObj) awardObj->SetActive(false);
}

// Needs awardObj, unlike StateSit(), which also runs for figures without a bubble.
void BaseSpectator::StateAwardNew() {
  _stage = SpectatorStage::Award;
  animator->CrossFade(Either("cheer1", "cheer2"), kCrossFadeSeconds);
  awardObj->SetActive(true);
  if (cashObj) cashObj->SetActive(true);
  if (diamondObj) diamondObj->SetActive(false);
}

void BaseSpectator::ShowPopCash() {
  StateAwardNew();
  RestartTimer(kSitTimer, GameEntry::DataTableMgr().DRAudience().PresenceTime, [this] { StateSit(); });
}

void BaseSpectator::OnClick() {
  // The sport is checked first, so a tap on a figure of another sport never reaches AcceptTap().
  if (GetSportEnum() != SpectatorMgrComponent::kSport || !HUDMenu::AcceptTap()) return;
  // Pays while the stage is still Award; StateSit() below ends that, so a second tap on the same
  // bubble pays nothing.
  if (IsAwardShown()) {
    const Vec2 on_screen = CameraActionMgr::Instance()->Camera().WorldToScreenPoint(cashObj->Position());
    const double gold = GameEntry::SpectatorMgr().PayTap(Vec3(on_screen, 0));
    PlaySound(SoundId::Vending);
    // Qualified, because the member of the same name hides the free function.
    fh::ShowPopCash(ToUString(gold), GetObject().Position(), /*useHUD=*/false, /*useAudio=*/true);
  }
  StateSit();
}

void CommonSpectator::Describe(Fields& fields) {
  BaseSpectator::Describe(fields);
  FIELD(_sportEnum);
}

}  // namespace fh
