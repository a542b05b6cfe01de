/*
 * Gives each wanderer its marks, its act and the form that a tap opens. The acts are coroutines
 * that play timed animations one after another. The star visitor also chooses between walking and
 * running, and adds a camera move and a spotlight to its entrance.
 */
#include "game/venue/visitors/wanderers.h"

#include "engine/core/random.h"
#include "game/mainscreen/hud/hud_menu.h"
#include "game/presentation/camera/camera_action_mgr.h"
#include "game/presentation/forms/ui_extension.h"
#include "game/venue/visitors/way_points.h"

namespace fh {
namespace {

constexpr int kEvenChance = 50;
// Before and after an act.
constexpr double kBreathSeconds = 1;

constexpr double kLeisure1Seconds = 4.23;
constexpr double kLeisure2Seconds = 1.26;
constexpr double kLeisure3Seconds = 1.28;
constexpr double kStarActSeconds = 10.2;
constexpr double kPoseSeconds = 4;

constexpr char kSpotlight[] = "PFB_eff_Guide";
constexpr double kSpotlightSeconds = 3;
constexpr float kAfterEntranceDistance = 210;

// The wait alone sets when the next animation may start, whatever the clip's real length. `person`
// is taken by value, so the coroutine holds its own reference across the wait.
Routine Perform(Ref<Customer> person, const char* animation, double seconds) {
  person->SetAnimation(animation);
  co_await Seconds(seconds);
}

}  // namespace

const std::vector<Ref<Object>>& SantaClausEntityLogic::GetWayPoints() const {
  return SantaClausWayPoints::Instance()->_stayPoints;
}

// After the turn it lasts 1 + 1.26 + 1.28 + 1 = 4.54 seconds, or 8.77 with the trick left to
// chance.
Routine SantaClausEntityLogic::DoAction(Ref<Customer> person, Vec3 forward) {
  co_await person->SetDirection(forward);
  co_await Seconds(kBreathSeconds);
  co_await Perform(person, "Leisure2", kLeisure2Seconds);
  if (Random::Chance(kEvenChance)) co_await Perform(person, "Leisure1", kLeisure1Seconds);
  co_await Perform(person, "Leisure3", kLeisure3Seconds);
  person->SetIdle();
  co_await Seconds(kBreathSeconds);
}

const std::vector<Ref<Object>>& TarvoStarEntityLogic::GetWayPoints() const {
  return SantaClausWayPoints::Instance()->_tarvoPoints;
}

Routine TarvoStarEntityLogic::DoAction(Ref<Customer> person, Vec3 forward) {
  co_await person->SetDirection(forward);
  co_await Seconds(kBreathSeconds);
  // Without the act the two breaths follow each other: 2 seconds in place of 12.2.
  if (Random::Chance(kEvenChance)) co_await Perform(person, "action", kStarActSeconds);
  person->SetIdle();
  co_await Seconds(kBreathSeconds);
}

void TarvoStarEntityLogic::GoTo(Vec3 position, CustomerAction on_arrival) {
  if (Random::Chance(kEvenChance)) {
    GetCustomer().SetDestination(position, std::move(on_arrival));
  } else {
    GetCustomer().SetDestinationByRun(position, std::move(on_arrival));
  }
}

void TarvoStarEntityLogic::MakeEntrance() {
  CommonRandomHumanEntityLogic::MakeEntrance();
  StartTimer("PullBack", kEntranceSeconds, [this] {
    // The position is read when the timer fires, so the camera looks at where the visitor stands
    // by then.
    CameraActionMgr::Instance()->FocusCameraOnTarget(GetObject().Position(), kAfterEntranceDistance);
  });
}

void TarvoStarEntityLogic::ShowEffect() {
  CommonRandomHumanEntityLogic::ShowEffect();
  ShowChild(kSpotlight, true);
  StartTimer("HideSpotlight", kSpotlightSeconds, [this] { ShowChild(kSpotlight, false); });
}

void TarvoStarEntityLogic::OnHide() {
  CommonRandomHumanEntityLogic::OnHide();
  // The visitor may be hidden before the three seconds of the spotlight are over.
  ShowChild(kSpotlight, false);
}

const std::vector<Ref<Object>>& BodybuildingStarEntitylogic::GetWayPoints() const {
  return BodybuildingStarWayPoints::Instance()->_wayPoints;
}

// Hands on the routine of Perform without being a coroutine itself. The mark's direction goes
// unused, so this act has no turn.
Routine BodybuildingStarEntitylogic::DoAction(Ref<Customer> person, Vec3) {
  return Perform(person, "stand", kPoseSeconds);
}

void SantaClausClickEventer::OnClick() { HUDMenu::Open(UIFormId::SantaClausShow); }

// The same form as the fortune cat's.
void TarvoClickEventer::OnClick() { HUDMenu::Open(UIFormId::ZhaocaiMaoForm); }

void BodybuildingStarClickEventer::OnClick() { HUDMenu::Open(UIFormId::Sub); }

}  // namespace fh
