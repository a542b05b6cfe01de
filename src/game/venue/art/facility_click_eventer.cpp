/*
 * Turns taps on a facility into a click sound and its form, and presses into a grey model.
 */
#include "game/venue/art/facility_click_eventer.h"

#include "framework/forms/ui_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/sounds/sound_extensions.h"
#include "game/foundation/sounds/sound_id.h"
#include "game/presentation/taps/model_click_groups.h"

namespace fh {

void FacilityClickEventer::OnCreate() { group = GetObject().Get<ModelClickGroups>(); }

void FacilityClickEventer::OnClick() {
  // Ignores the tap altogether, sound included, so quick taps cannot request a second form while
  // one loads.
  if (GameEntry::UI().IsAnyUIFormLoading()) return;
  PlaySound(SoundId::Click);
  ShowForm();
}

void FacilityClickEventer::PointDownAction() {
  if (group) group->ShowGray();
}

void FacilityClickEventer::PointUpAction() {
  if (group) group->ShowNormal();
}

}  // namespace fh
