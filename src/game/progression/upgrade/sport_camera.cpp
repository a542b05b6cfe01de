/*
 * Moves the venue camera through named timers, so that each step waits for the form's entry. Enter
 * schedules the flight to the sport and the half screen, ShowStage visits a new stage and returns
 * after two seconds, and Leave cancels what is pending and restores the view. The stage timer also
 * serves as the state that IsShowingStage reads.
 */
#include "game/progression/upgrade/sport_camera.h"

#include "game/foundation/sounds/sound_extensions.h"
#include "game/foundation/tables/data_table_extension.h"
#include "game/foundation/tables/sport_info_rows.h"
#include "game/foundation/tables/sport_rows.h"
#include "game/presentation/camera/camera_action_mgr.h"

namespace fh {
namespace {

constexpr char kStageTimer[] = "ResetCameraInSportForm";
constexpr double kMoveDelay = 0.2;
// By then the form covers the half of the screen that is no longer drawn.
constexpr double kHalfDelay = 0.31;
constexpr double kFanfareDelay = 0.1;
constexpr double kStageSeconds = 2;

const DRSportCameraFocus* FocusRow(SportEnum sport) {
  return Table<DRSportCameraFocus>().GetDataRow(SportNumber(sport));
}

void FlyTo(Vec3 position, float distance) {
  CameraActionMgr::Instance()->SaveDistance();
  CameraActionMgr::Instance()->FocusCameraOnTarget(position, distance);
}

}  // namespace

bool SportCamera::FocusSport(SportEnum sport) {
  const DRSportCameraFocus* focus = FocusRow(sport);
  if (focus != nullptr) FlyTo(focus->OpenFocusPosition, focus->OpenFocusDistance);
  return focus != nullptr;
}

bool SportCamera::FocusStage(const DRSportStage& stage) {
  if (stage.CameraDis > 0) FlyTo(stage.CameraOffset, stage.CameraDis);
  return stage.CameraDis > 0;
}

void SportCamera::Enter(SportEnum sport) {
  sport_ = sport;
  _isMovedCamera = false;
  // Set only when the flight really happens. A form left within 0.2 seconds, or a sport without a
  // focus row, leaves it false.
  RestartTimer("MoveCamera", kMoveDelay, [this] { _isMovedCamera = FocusSport(sport_); });
  RestartTimer("HalfCamera", kHalfDelay, [] { CameraActionMgr::Instance()->HalfBottom(true); });
}

void SportCamera::ShowStage(const DRSportStage& stage, Action done) {
  // A stage without a camera distance is not shown, and `done` is then never called.
  if (!FocusStage(stage)) return;
  RestartTimer("PlayNewBeautySound", kFanfareDelay, [] { PlaySound(SoundId::NewBeauty); });
  RestartTimer(kStageTimer, kStageSeconds, [this, done = std::move(done)] {
    FocusSport(sport_);
    done();
  });
}

bool SportCamera::IsShowingStage() const { return HasTimer(kStageTimer); }

// The zoom and the half screen may be those of the form before this one, so they are undone in any case.
void SportCamera::Leave(bool keep_view) {
  // Comes before the early return: with `keep_view` too, a late step of this form must not move
  // the camera under the next one.
  CancelAllTimers();
  const Ref<CameraActionMgr> rig = CameraActionMgr::Instance();
  if (keep_view || !rig) return;
  // The row needs no null check, because the flag is true only after FocusSport found the row of
  // this sport.
  if (_isMovedCamera) rig->SetOffset(FocusRow(sport_)->CloseFocusPosition);
  rig->CorrectDistance();
  rig->HalfBottom(false);
}

}  // namespace fh
