#include "game/foundation/loading/loading.h"

#include "engine/drawing/frame_drawer.h"
#include "engine/objects/world.h"
#include "engine/ui/controls/slider.h"
#include "game/foundation/utilities/asset_utility.h"

namespace fh {
namespace {

// How far the ball rolls over the whole bar.
constexpr float kBallDegrees = 1080;

}  // namespace

const LoadingStep LoadingStep::kStart{0.3f, 0.5f};
const LoadingStep LoadingStep::kTables{0.5f, 0.5f};
const LoadingStep LoadingStep::kScene{0.6f, 0.2f};
const LoadingStep LoadingStep::kVenue{0.9f, 0.8f};
const LoadingStep LoadingStep::kDone{1, 0.2f};

void Loading::Show(const LoadingStep& step) {
  if (Instance()) Instance()->SetProcess(step.process, step.seconds);
}

void Loading::Destroy() { World::UnloadScene(AssetUtility::GetSceneAsset("Loading")); }

void Loading::SetProcess(float process, float time) {
  tween_.Kill();
  tween_ = Tween::Value(this, _slider->GetValue(), process, time, [this](float now) {
             ShowProcess(now);
           }).SetEase(Ease::Linear);
}

void Loading::Describe(Fields& fields) {
  FIELD(_slider);
  FIELD(_ball);
}

// The screen hides the venue while it is built, which would take most of start-up to draw.
void Loading::OnEnable() { FrameDrawer::SetScreenCovered(true); }

void Loading::OnDisable() { FrameDrawer::SetScreenCovered(false); }

void Loading::OnStart() {
  Show(LoadingStep::kStart);
  StartRoutine(LoadMain());
}

Routine Loading::LoadMain() {
  co_await NextFrame();  // The screen is drawn first.
  World::LoadScene(AssetUtility::GetSceneAsset("Main"));
}

void Loading::ShowProcess(float process) {
  _slider->SetValue(process);
  _ball->SetLocalRotation(Euler(0, 0, -process * kBallDegrees));
}

}  // namespace fh
