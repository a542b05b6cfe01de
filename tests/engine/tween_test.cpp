/*
 * Runs tweens and sequences and checks where the box stands, how often the shared counter was
 * called, and what survives a kill, a destroyed target or a pause. Each test sets up its tweens,
 * lets time pass with Step or Wait, then compares numbers that follow from durations and easing.
 */
#include "engine/tweens/tween.h"

#include "engine/time/time.h"
#include "support/engine_test.h"

namespace fh {
namespace {

class Tweens : public EngineTest {
 protected:
  Object& owner = Object::Create("Owner");
  Object& box = Object::Create("Box");
  int calls = 0;
  Action count = [this] { ++calls; };
};

TEST_F(Tweens, ASequenceStartsEachPartFromWhereTheLastOneEnded) {
  const Tween sequence = Tween::Sequence(&owner)
                             .Append(Tween::LocalMoveY(box, 2, 0.5f))
                             .AppendCallback(count)
                             .Append(Tween::LocalMoveY(box, 6, 1).SetEase(Ease::Linear))
                             .Join(Tween::Scale(box, 3, 0.1f))
                             .OnComplete(count);
  Wait(1);
  // The second move runs from 2 to 6 and is half done: 2 + 4 * 0.5 = 4. Starting from 0, it would
  // be at 3.
  EXPECT_NEAR(box.Position().y, 4, 1e-3);
  EXPECT_EQ(box.LocalScale().x, 3);
  EXPECT_EQ(calls, 1);
  Wait(1);
  EXPECT_EQ(box.Position().y, 6);
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(Tweens, LoopsRestartOrSwingBack) {
  Tween::Sequence(&owner).AppendCallback(count).AppendInterval(1).SetLoops(Tween::kForever);
  Tween::LocalMoveY(box, 4, 1).SetEase(Ease::Linear).SetDelay(1).SetLoops(2, LoopType::Yoyo);
  Wait(2.75);
  // After 1 second of delay and 1 of rising, 0.75 of the way back from 4 is done: 4 * 0.25 = 1.
  EXPECT_NEAR(box.Position().y, 1, 1e-3);
  EXPECT_EQ(calls, 3);
  Wait(1);
  EXPECT_EQ(box.Position().y, 0);
}

TEST_F(Tweens, ADeadTargetIsPassedOverAndADeadOwnerNeverCalledBack) {
  Tween::Move(box, kUp, 1).OnComplete([] { FAIL(); });
  Tween::Sequence(&owner).Append(Tween::Scale(box, 2, 1)).OnComplete(count);
  Step();
  box.Destroy();
  Wait(2);
  EXPECT_EQ(calls, 1);
}

TEST_F(Tweens, OneCanKillItselfAndStartOthersFromItsCallback) {
  Tween sequence = Tween::Sequence(&owner);
  sequence.AppendCallback([&] {
    // Killed from inside its own callback, the sequence must not reach its second one, while the
    // hundred tweens started here must all run.
    sequence.Kill();
    for (int i = 0; i < 100; ++i) Tween::Delay(&owner, 0, count);
  });
  sequence.AppendCallback([] { FAIL(); });
  Step(3);
  EXPECT_EQ(calls, 100);
}

TEST_F(Tweens, OnlyRealTimeOnesRunWhileTheGameIsPaused) {
  Time::SetScale(0);
  Tween::Delay(&owner, 0.1f, [] { FAIL(); });
  Tween::Delay(&owner, 0.1f, count).SetRealTime();
  Wait(1);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace fh
