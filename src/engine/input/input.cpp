/*
 * Turns input reported at any time into a steady picture for each frame. Touch reports wait in a
 * queue, and BeginFrame applies them from the front until one would hide something its touch did
 * in this frame; that one and all behind it wait, so their order is kept. Keys and wheel turns
 * gather in `coming` and become `current` as a whole.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <deque>
#include <utility>
#include <vector>

#include "engine/core/run_state.h"

namespace fh {
namespace {

struct TouchReport {
  TouchPhase phase;
  int id = 0;
  Vec2 position{};
};

struct KeysAndWheel {
  std::vector<Keystroke> keystrokes;
  float wheel = 0;
  Vec2 wheel_position{};
};

struct InputState {
  std::deque<TouchReport> reports;
  std::vector<Touch> touches;
  KeysAndWheel coming;
  KeysAndWheel current;
  bool wants_text = false;
  Ref<Referable> back_owner;
  Action back_action;
};

RunState<InputState> input;

// Waits while any touch has only just begun, since cancelling it now would hide its beginning.
// Touches that have already ended keep their phase.
bool CancelAll() {
  if (std::ranges::count(input->touches, TouchPhase::Began, &Touch::phase) > 0) return false;
  for (Touch& touch : input->touches) {
    if (!touch.IsOver()) touch.phase = TouchPhase::Cancelled;
  }
  return true;
}

// False when the report would hide what its touch has already done in this frame.
bool Apply(const TouchReport& report) {
  if (report.phase == TouchPhase::Cancelled) return CancelAll();
  const auto touch = std::ranges::find(input->touches, report.id, &Touch::id);
  if (touch == input->touches.end()) {
    if (report.phase == TouchPhase::Began)
      input->touches.push_back({report.id, report.phase, report.position});
    // A move or release of an unknown touch still counts as applied; otherwise it would block the
    // queue for good.
    return true;
  }
  // With a press and a release queued together, the first frame shows Began and stops here; the
  // next finds the touch Stationary and shows Ended; the one after drops it.
  if (touch->phase == TouchPhase::Began || touch->IsOver()) return false;
  if (report.phase == TouchPhase::Ended && touch->phase == TouchPhase::Moved) return false;
  // Several moves in one frame add up: from 0 to 3 to 5 gives 3 + 2 = 5. This needs the old
  // position, so that is replaced last.
  touch->delta += report.position - touch->position;
  if (report.phase == TouchPhase::Ended) {
    touch->phase = TouchPhase::Ended;
  } else if (report.position != touch->position) {
    touch->phase = TouchPhase::Moved;
  }
  touch->position = report.position;
  return true;
}

}  // namespace

std::span<const Touch> Input::Touches() { return input->touches; }

float Input::Wheel() { return input->current.wheel; }

Vec2 Input::WheelPosition() { return input->current.wheel_position; }

std::span<const Keystroke> Input::Keystrokes() { return input->current.keystrokes; }

bool Input::WasPressed(Key key) { return std::ranges::count(Keystrokes(), key, &Keystroke::key) > 0; }

bool Input::WantsText() { return input->wants_text; }

void Input::SetWantsText(bool wanted) { input->wants_text = wanted; }

void Input::InterceptBack(Referable& owner, Action action) {
  input->back_owner = owner;
  input->back_action = std::move(action);
}

void Input::PressTouch(int id, Vec2 position) { input->reports.push_back({TouchPhase::Began, id, position}); }

void Input::MoveTouch(int id, Vec2 position) { input->reports.push_back({TouchPhase::Moved, id, position}); }

void Input::ReleaseTouch(int id, Vec2 position) {
  input->reports.push_back({TouchPhase::Ended, id, position});
}

void Input::CancelTouches() { input->reports.push_back({TouchPhase::Cancelled}); }

void Input::TurnWheel(float notches, Vec2 position) {
  input->coming.wheel += notches;
  input->coming.wheel_position = position;
}

void Input::PressKey(Key key) { input->coming.keystrokes.push_back({key}); }

void Input::TypeText(std::string_view text) {
  input->coming.keystrokes.push_back({Key::None, std::string(text)});
}

void Input::BeginFrame() {
  input->current = std::exchange(input->coming, {});
  if (input->back_owner && WasPressed(Key::Back)) {
    // The back key is taken out before the action runs, so that the action does not see it either.
    std::erase_if(input->current.keystrokes, [](const Keystroke& stroke) { return stroke.key == Key::Back; });
    Guarded(input->back_owner.Get(), input->back_action);
  }
  // Ended touches must go before the phases are reset, or they would turn Stationary and stay.
  std::erase_if(input->touches, [](const Touch& touch) { return touch.IsOver(); });
  for (Touch& touch : input->touches) touch = {touch.id, TouchPhase::Stationary, touch.position};
  while (!input->reports.empty() && Apply(input->reports.front())) input->reports.pop_front();
}

}  // namespace fh
