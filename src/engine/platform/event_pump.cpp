/*
 * Passes SDL's events on to Input and keeps Screen at the window's size. Poll() first matches
 * SDL's text input to what Input wants, then drains the queue through Take(), and last reads the
 * size in pixels. The left mouse button is handed on as one more touch with an id of its own. SDL
 * measures y from the top, while the points given to Input have y going up from the bottom.
 */
#include "engine/platform/event_pump.h"

#include <SDL.h>

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/platform/window.h"

namespace fh {
namespace {

// No finger has this id.
constexpr int kMouseTouch = -1;

Key KeyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    default: return Key::None;
  }
}

void TakeKey(const SDL_KeyboardEvent& event) {
  const Key key = KeyOf(event.keysym.sym);
  // A held back key would close one form after another.
  if (key != Key::None && !(key == Key::Back && event.repeat != 0)) Input::PressKey(key);
}

void TakeFinger(const SDL_TouchFingerEvent& event) {
  // A touchpad's fingers move the mouse; they are not on the picture.
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT || event.touchId == SDL_MOUSE_TOUCHID)
    return;
  // SDL's finger ids have 64 bits. The mask keeps the low 31, so the result is never negative and
  // cannot equal kMouseTouch.
  const int id = static_cast<int>(event.fingerId & SDL_MAX_SINT32);
  // SDL gives fingers as fractions of the window. On a screen of 800 by 600, (0.25, 0.25) becomes
  // (200, 450).
  const Vec2 point = Vec2(event.x, 1 - event.y) * Screen::Size();
  switch (event.type) {
    case SDL_FINGERDOWN: return Input::PressTouch(id, point);
    case SDL_FINGERMOTION: return Input::MoveTouch(id, point);
    default: return Input::ReleaseTouch(id, point);
  }
}

void FollowTextInput() {
  // SDL is called only when its state differs from the wish, not on every poll.
  if (Input::WantsText() == (SDL_IsTextInputActive() == SDL_TRUE)) return;
  Input::WantsText() ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace

void EventPump::Poll() {
  FollowTextInput();
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) Take(event);
  // Read on every poll, so a change of size needs no event of its own in TakeWindowChange().
  const glm::ivec2 size = window_.PixelSize();
  Screen::Resize(size.x, size.y);
}

void EventPump::Wait(double seconds) {
  // With a null event SDL leaves what arrives in the queue, where Poll() then finds it. The wait
  // is cut to whole milliseconds: 0.25 seconds are 250.
  SDL_WaitEventTimeout(nullptr, static_cast<int>(seconds * 1000));
  Poll();
}

void EventPump::Take(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: is_close_requested_ = true; break;
    case SDL_WINDOWEVENT: TakeWindowChange(event.window.event); break;
    case SDL_KEYDOWN: TakeKey(event.key); break;
    case SDL_TEXTINPUT: Input::TypeText(event.text.text); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: TakeFinger(event.tfinger); break;
    default: TakeMouse(event);
  }
}

void EventPump::TakeWindowChange(int change) {
  switch (change) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: is_minimized_ = true; break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: is_minimized_ = false; break;
  }
}

// SDL also reports the first finger as a mouse; that copy is left out.
void EventPump::TakeMouse(const SDL_Event& event) const {
  // Motion is passed on whether or not a button is held.
  if (event.type == SDL_MOUSEMOTION && event.motion.which != SDL_TOUCH_MOUSEID) {
    Input::MoveTouch(kMouseTouch, ScreenPoint(event.motion.x, event.motion.y));
  } else if (event.type == SDL_MOUSEWHEEL) {
    Input::TurnWheel(event.wheel.preciseY, ScreenPoint(event.wheel.mouseX, event.wheel.mouseY));
  } else if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) {
    if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
    const Vec2 point = ScreenPoint(event.button.x, event.button.y);
    event.type == SDL_MOUSEBUTTONDOWN ? Input::PressTouch(kMouseTouch, point)
                                      : Input::ReleaseTouch(kMouseTouch, point);
  }
}

Vec2 EventPump::ScreenPoint(int window_x, int window_y) const {
  // The half moves the point to the middle of its window unit. With a density of 2 and a screen
  // 600 high, (10, 10) becomes 21 from the top and so (21, 579).
  const Vec2 from_top = (Vec2(window_x, window_y) + 0.5f) * window_.PixelDensity();
  return {from_top.x, Screen::Size().y - from_top.y};
}

}  // namespace fh
