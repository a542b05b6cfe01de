// The screen that the game starts on. It loads the Main scene beside its own, and its bar follows the
// procedures until play begins.
#pragma once

#include "engine/objects/singleton.h"
#include "engine/tweens/tween.h"

namespace fh {

class Slider;

// Where the bar goes as a step of start-up begins, and how long it takes to get there.
struct LoadingStep {
  float process;
  float seconds;

  static const LoadingStep kStart, kTables, kScene, kVenue, kDone;
};

class Loading : public Singleton<Loading> {
 public:
  // Both do nothing once the screen has gone.
  static void Show(const LoadingStep& step);
  static void Destroy();

  // From wherever the bar is now.
  void SetProcess(float process, float time);

  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

 private:
  Routine LoadMain();
  void ShowProcess(float process);

  Ref<Slider> _slider;
  Ref<Object> _ball;
  Tween tween_;
};

}  // namespace fh
