/*
 * Creates tweens, chains their settings and drives them. The running list owns each node until a
 * sequence takes it over, while a Tween is only a reference that goes empty when its node is
 * killed. Each Tick adds the frame's time to an entry, seeks its node there, and kills it at its
 * end; a sequence passes the seek on to its parts. Killing only marks a node by emptying its
 * owner, and the entries are erased at the end of Tick.
 */
#include "engine/tweens/tween.h"

#include "engine/core/run_state.h"
#include "engine/objects/component.h"
#include "engine/time/time.h"
#include "engine/tweens/tween_node.h"

namespace fh {
namespace {

struct Running {
  std::unique_ptr<TweenNode> node;  // Null once a sequence has taken it.
  double elapsed = 0;
};

RunState<std::vector<Running>> running;

std::unique_ptr<TweenNode> TakeOver(const TweenNode& node) {
  // Searches from the back, where the newest tweens are. A node that is already in a sequence has
  // left the list, so it is not found and the call throws.
  const auto found = std::find_if(running->rbegin(), running->rend(),
                                  [&](const Running& tween) { return tween.node.get() == &node; });
  if (found == running->rend()) throw std::logic_error("a tween can be in one sequence only");
  return std::move(found->node);
}

}  // namespace

template <class Change>
Tween Tween::With(Change change) const {
  // A finished or killed tween is left alone, which is what lets a chain of calls go on without
  // checks.
  if (node_) change(*node_);
  return *this;
}

// Everything that creates a tween comes through here. `begin` runs once, before the first `apply`,
// and either may be null.
Tween Tween::Custom(Referable* owner, float seconds, Action begin, std::function<void(float)> apply) {
  TweenNode& node = *running->emplace_back(Running{std::make_unique<TweenNode>()}).node;
  node.owner = owner;
  node.duration = std::max(seconds, 0.f);
  node.begin = std::move(begin);
  node.apply = std::move(apply);
  return Tween(node);
}

Tween Tween::Value(Referable* owner, float from, float to, float seconds, std::function<void(float)> set) {
  return Custom(owner, seconds, nullptr, [=, set = std::move(set)](float t) { set(std::lerp(from, to, t)); });
}

Tween Tween::Delay(Referable* owner, float seconds, Action action) {
  // The action is the tween's completion callback, so a later OnComplete on the same tween
  // replaces it.
  return Custom(owner, seconds, nullptr, nullptr).OnComplete(std::move(action));
}

Tween Tween::Move(Object& object, Vec3 to, float seconds) {
  // The captured reference to the object is used only while the owner, the same object, still
  // exists.
  return To(
      &object, [&object] { return object.Position(); }, [&object](Vec3 now) { object.SetPosition(now); }, to,
      seconds);
}

Tween Tween::LocalMoveY(Object& object, float to, float seconds) {
  const auto set = [&object](float y) {
    // Reads x and z anew each time, so that something else may move them meanwhile.
    object.SetLocalPosition({object.LocalPosition().x, y, object.LocalPosition().z});
  };
  return To(
      &object, [&object] { return object.LocalPosition().y; }, set, to, seconds);
}

Tween Tween::Scale(Object& object, Vec3 to, float seconds) {
  return To(
      &object, [&object] { return object.LocalScale(); }, [&object](Vec3 now) { object.SetLocalScale(now); },
      to, seconds);
}

Tween Tween::LocalRotate(Object& object, Vec3 euler, float seconds) {
  // Shared, because `begin` writes the starting rotation and `apply`, a separate function object,
  // reads it.
  const auto from = std::make_shared<Quat>();
  return Custom(
      &object, seconds, [=, &object] { *from = object.LocalRotation(); },
      [=, &object](float t) { object.SetLocalRotation(glm::slerp(*from, Euler(euler), t)); });
}

// Starts with no length; Insert stretches it to hold its parts.
Tween Tween::Sequence(Referable* owner) { return Custom(owner, 0, nullptr, nullptr); }

Tween Tween::Insert(float seconds, Tween part) const {
  if (!part.node_) return *this;
  return With([&](TweenNode& sequence) {
    // The length is taken now, with the part's delay and loops, so changing those later would not
    // stretch the sequence. A part that loops forever makes it endless.
    sequence.duration = std::max(sequence.duration, seconds + part.node_->Length());
    sequence.parts.push_back({seconds, TakeOver(*part.node_)});
  });
}

Tween Tween::Append(Tween part) const {
  // After a part of 0.2 seconds, an appended one of 0.3 starts at 0.2 and the length is 0.5.
  // Joining one of 0.5 then also starts at 0.2 and makes the length 0.7.
  return With([](TweenNode& sequence) { sequence.lastAppendedStart = sequence.duration; }).Join(part);
}

Tween Tween::Join(Tween part) const {
  return node_ ? Insert(static_cast<float>(node_->lastAppendedStart), part) : *this;
}

// The sequence's node itself owns the pause.
Tween Tween::AppendInterval(float seconds) const { return Append(Delay(node_.Get(), seconds, nullptr)); }

Tween Tween::AppendCallback(Action action) const {
  // A part of no length that calls the action on its end. It has the sequence's owner, which is
  // then the one handed to Guarded.
  return Append(Delay(node_ ? node_->owner.Get() : nullptr, 0, std::move(action)));
}

Tween Tween::SetEase(Ease ease) const {
  return With([=](TweenNode& node) { node.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
  return With([=](TweenNode& node) { node.delay = std::max(seconds, 0.f); });
}

Tween Tween::SetLoops(int count, LoopType type) const {
  return With([=](TweenNode& node) {
    // Any count below 1 plays once, except kForever on a tween that has a duration.
    node.loops = count;
    node.loopType = type;
  });
}

Tween Tween::SetRealTime() const {
  return With([](TweenNode& node) { node.isRealTime = true; });
}

Tween Tween::OnComplete(Action action) const {
  return With([&](TweenNode& node) { node.onComplete = std::move(action); });
}

void Tween::Kill() const {
  if (node_) node_->Kill();
}

void Tween::KillAll(const Referable& owner) {
  for (const Running& tween : *running) {
    // An entry whose node a sequence has taken stays in the list, empty, until the next Tick.
    if (tween.node && tween.node->owner == &owner) tween.node->Kill();
  }
}

void Tween::Tick() {
  // One that a callback starts waits for the next tick. The list may grow meanwhile, so no entry is held.
  for (std::size_t i = 0, count = running->size(); i < count; ++i) {
    TweenNode* node = (*running)[i].node.get();
    if (node == nullptr || !node->owner) continue;
    // Copied out of the entry, since the list may be reallocated during Seek; the node is on the
    // heap and does not move.
    const double elapsed = (*running)[i].elapsed += node->isRealTime ? Time::RealDelta() : Time::Delta();
    try {
      node->Seek(elapsed);
      // Seek sets the position to exactly the length at the end, so the comparison in IsAtEnd is
      // reliable. An endless tween never gets there.
      if (node->IsAtEnd()) node->Kill();
    } catch (const std::exception& error) {
      ReportException(node->owner.Get(), error);
      // Otherwise it would be sought again on every tick after a failure.
      node->Kill();
    }
  }
  std::erase_if(*running, [](const Running& tween) { return !tween.node || !tween.node->owner; });
}

}  // namespace fh
