/*
 * Drives two decorations from the stage events of group games. Both listen while enabled and
 * ignore the events of other sports. The pitching machine comes and goes with the show, depending
 * on the number of players. The robot stands parked with its animator off until a game ends, and
 * then plays its animation from the parked pose.
 */
#include "game/sports/decorations/game_machines.h"

#include "engine/animation/animator.h"
#include "engine/drawing/renderer.h"
#include "game/foundation/constants.h"
#include "game/foundation/registry/game_entry.h"
#include "game/presentation/effects/effect_entities.h"
#include "game/sports/group/base_multi_sport.h"
#include "game/sports/manager/sport_mgr_component.h"
#include "game/sports/sport_events.h"

namespace fh {
namespace {

using Stage = MultiSportDetailedStage;

bool NeedsMachine(int players) { return players == 1 || players == 6 || players == 8; }

}  // namespace

void TouqiujiBeauty::OnEnable() {
  const auto baseball = GameEntry::SportsMgr().GetSport(SportEnum::Baseball).As<BaseMultiSport>();
  // Stage events sent before the subscription were missed, so the first state comes from the
  // sport's current number of players.
  SetShown(baseball && NeedsMachine(baseball->SportingNum()));
  GameEntry::Event().Subscribe(this, &TouqiujiBeauty::OnSportStateChange);
}

void TouqiujiBeauty::OnDisable() { GameEntry::Event().UnsubscribeAll(this); }

void TouqiujiBeauty::OnSportStateChange(const MultiSportStageChangeEventArgs& args) {
  if (args.SportEnum != SportEnum::Baseball) return;
  // A game with another number of players keeps the machine hidden at every stage, and so never
  // reaches the dressing effect below.
  if (!NeedsMachine(args.SportingNum) || args.Stage == Stage::Hide) {
    SetShown(false);
  } else if (args.Stage == Stage::Show) {
    SetShown(true);
  } else if (args.Stage == Stage::StartEffect || args.Stage == Stage::EndEffect) {
    ShowDressEffect(GetObject().Position());
  }
}

// Switches the renderer and leaves the object active, so that the component stays subscribed and
// hears the next Show.
void TouqiujiBeauty::SetShown(bool is_shown) const { GetObject().Require<Renderer>().SetEnabled(is_shown); }

void JiqirenBeautifyLogic::Describe(Fields& fields) {
  FIELD(animator);
  FIELD(animationedTransform);
  FIELD(effectObj);
  FIELD(animationName);
}

void JiqirenBeautifyLogic::OnEnable() {
  effectObj->SetActive(false);
  Park();
  GameEntry::Event().Subscribe(this, &JiqirenBeautifyLogic::OnSportStateChange);
}

void JiqirenBeautifyLogic::OnDisable() { GameEntry::Event().UnsubscribeAll(this); }

void JiqirenBeautifyLogic::OnSportStateChange(const MultiSportStageChangeEventArgs& args) {
  // Show and Hide must return here, or the line below would switch the effect off at those stages
  // too.
  if (args.SportEnum != SportEnum::Basketball || args.Stage == Stage::Show || args.Stage == Stage::Hide)
    return;
  effectObj->SetActive(args.Stage == Stage::Prepared);
  if (args.Stage == Stage::Prepared) Park();
  if (args.Stage != Stage::End) return;
  RestartTimer("CloseEffect", Constant::Game::EffectTime, [this] { effectObj->SetActive(false); });
  // Park() comes first because it disables the animator, which would otherwise overwrite the pose
  // being reset and would be left off for the round.
  Park();
  animator->SetEnabled(true);
  animator->Play(animationName);
}

void JiqirenBeautifyLogic::Park() const {
  animator->SetEnabled(false);
  animationedTransform->SetLocalPosition({});
  animationedTransform->SetLocalRotation(kNoRotation);
}

}  // namespace fh
