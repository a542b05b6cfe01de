// What the player did, as of this frame. The host reports input whenever it likes; it is queued, and each
// frame takes as much as it can show, so a press and a release that arrive together take two frames and
// neither is lost. Points are screen pixels from the bottom left.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/guard.h"
#include "engine/math/math.h"

namespace fh {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

// A finger, or the mouse while its button is held. It is still listed in the frame in which it ends.
struct Touch {
  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{};
  // Since the frame before.
  Vec2 delta{};

  bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

enum class Key { None, Back, Enter, Backspace, Delete, Left, Right, Home, End };

// Either a key or typed UTF-8 text.
struct Keystroke {
  Key key = Key::None;
  std::string text;
};

class Input {
 public:
  // In the order in which they began.
  static std::span<const Touch> Touches();
  static int TouchCount() { return static_cast<int>(Touches().size()); }
  // Notches turned away from the player, and where the mouse then was.
  static float Wheel();
  static Vec2 WheelPosition();
  static std::span<const Keystroke> Keystrokes();
  static bool WasPressed(Key key);

  // True while something takes typed text, so that the host can offer its keyboard.
  static bool WantsText();
  static void SetWantsText(bool wanted);

  // For as long as the owner lives, the back key runs this and nothing else hears of it.
  static void InterceptBack(Referable& owner, Action action);

  // For the host. A move or a release of a touch that is not down is ignored.
  static void PressTouch(int id, Vec2 position);
  static void MoveTouch(int id, Vec2 position);
  static void ReleaseTouch(int id, Vec2 position);
  // Ends every touch without a click, as when the game goes to the background.
  static void CancelTouches();
  static void TurnWheel(float notches, Vec2 position);
  static void PressKey(Key key);
  static void TypeText(std::string_view text);

  static void BeginFrame();
};

}  // namespace fh
