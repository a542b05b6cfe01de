/*
 * Turns the place that the tutorial's hand points at into real presses through the driver, one
 * press or one frame for each call.
 */
#include "playtest/guide.h"

#include "engine/host/application.h"
#include "game/foundation/registry/game_entry.h"
#include "game/goals/tutorial/guide_form.h"
#include "game/goals/tutorial/guide_mgr_component.h"
#include "playtest/driver.h"

namespace fh {
namespace {

constexpr double kSecondsBetweenTaps = 0.2;

}  // namespace

bool IsTutorialShowing() {
  return GameEntry::GuideMgr().IsGuiding || GameEntry::GuideMgr().Form() != nullptr;
}

std::optional<Vec2> WhereTheHandPoints() {
  const GuideForm* form = GameEntry::GuideMgr().Form();
  return form != nullptr ? form->HandPoint() : std::nullopt;
}

bool FollowTheHand(Driver& driver) {
  // After a quit request no frame is stepped, so a tutorial still showing would keep a caller's
  // loop going for ever.
  if (!IsTutorialShowing() || Application::IsQuitRequested()) return false;
  if (const std::optional<Vec2> point = WhereTheHandPoints()) {
    driver.PressAt(*point);
    driver.Wait(kSecondsBetweenTaps);
  } else {
    driver.Step();
  }
  return true;
}

}  // namespace fh
