// A Tween is a handle to something that changes over time. It runs from the next tick of the tween clock,
// whether or not its owner is active, and ends with its owner. Every call on a finished one does nothing.
//
//   Tween::Sequence(this)
//       .Append(Tween::Scale(*icon, 1.2f, 0.1f).SetEase(Ease::OutBack))
//       .Join(Tween::Fade(*label, 0, 0.1f))
//       .OnComplete([this] { Close(); });
#pragma once

#include <functional>
#include <memory>

#include "engine/core/guard.h"
#include "engine/math/math.h"
#include "engine/tweens/ease.h"

namespace fh {

class Object;
class TweenNode;

enum class LoopType { Restart, Yoyo };

class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;

  // Calls `set` with numbers from `from` to `to`.
  static Tween Value(Referable* owner, float from, float to, float seconds, std::function<void(float)> set);
  // Changes a property from whatever `get()` gives at the moment the tween begins.
  template <class T, class Get, class Set>
  static Tween To(Referable* owner, Get get, Set set, T to, float seconds) {
    const auto from = std::make_shared<T>();
    return Custom(
        owner, seconds, [=] { *from = get(); }, [=](float t) { set(t == 1 ? to : Lerp(*from, to, t)); });
  }
  static Tween Delay(Referable* owner, float seconds, Action action);

  // These are owned by what they change.
  static Tween Move(Object& object, Vec3 to, float seconds);
  static Tween LocalMoveY(Object& object, float to, float seconds);
  static Tween Scale(Object& object, Vec3 to, float seconds);
  static Tween Scale(Object& object, float to, float seconds) { return Scale(object, Vec3{to}, seconds); }
  // By the shortest way.
  static Tween LocalRotate(Object& object, Vec3 euler, float seconds);
  // For a rectangle. Its object is the owner, as for the other moves.
  template <class Target>
  static Tween AnchoredMove(Target& rect, Vec2 to, float seconds) {
    return To(
        &rect.GetObject(), [&rect] { return rect.AnchoredPosition(); },
        [&rect](Vec2 position) { rect.SetAnchoredPosition(position); }, to, seconds);
  }
  // For a graphic or a canvas group.
  template <class Target>
  static Tween Fade(Target& target, float to, float seconds) {
    return To(
        &target, [&target] { return target.Alpha(); }, [&target](float alpha) { target.SetAlpha(alpha); }, to,
        seconds);
  }
  template <class Target>
  static Tween Tint(Target& target, Color to, float seconds) {
    return To(
        &target, [&target] { return target.GetColor(); }, [&target](Color color) { target.SetColor(color); },
        to, seconds);
  }

  // A sequence takes over the tweens put in it; one whose own owner has gone is passed over.
  static Tween Sequence(Referable* owner);
  Tween Append(Tween part) const;
  // Beside the part that was appended last.
  Tween Join(Tween part) const;
  Tween Insert(float seconds, Tween part) const;
  Tween AppendInterval(float seconds) const;
  Tween AppendCallback(Action action) const;

  // OutQuad unless set. Set these before putting a tween in a sequence.
  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  // Ignores the time scale.
  Tween SetRealTime() const;
  Tween OnComplete(Action action) const;

  bool IsActive() const { return static_cast<bool>(node_); }
  // Stops it where it is, without calling back.
  void Kill() const;
  // Every tween that this owns, but for those inside a sequence.
  static void KillAll(const Referable& owner);

  static void Tick();

 private:
  explicit Tween(Ref<TweenNode> node) : node_(node) {}
  static Tween Custom(Referable* owner, float seconds, Action begin, std::function<void(float)> apply);
  template <class Change>
  Tween With(Change change) const;

  Ref<TweenNode> node_;
};

}  // namespace fh
