#include "playtest/press_point.h"

#include "engine/core/screen.h"
#include "engine/drawing/camera.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/event_system.h"
#include "playtest/object_path.h"
#include "playtest/playtest_error.h"

namespace fh {
namespace {

// Across an object, as shares of its size; the middle first.
constexpr float kSpread[] = {0, -0.25f, 0.25f, -0.47f, 0.47f};
// What takes up this much of the screen is a backdrop, which is pressed wherever it shows.
constexpr float kBackdropShare = 0.9f;

std::vector<Vec2> PointsOnInterface(const Rect& rect) {
  const Vec2 share = rect.Size() / Screen::Size();
  if (std::min(share.x, share.y) < kBackdropShare) return {rect.Center()};
  std::vector<Vec2> points;
  for (const float y : kSpread) {
    for (const float x : kSpread) points.push_back(Screen::Size() * (Vec2(x, y) + 0.5f));
  }
  return points;
}

// A building may stand partly behind another, or behind a button.
std::vector<Vec2> PointsInVenue(const Object& object) {
  const Camera* camera = Camera::Main();
  if (camera == nullptr) return {};
  const auto* collider = object.GetInChildren<BoxCollider>(Inactive::Skip);
  const Vec3 size = collider != nullptr ? collider->WorldBounds().Size() : Vec3{0};
  std::vector<Vec2> points;
  for (const float z : kSpread) {
    for (const float x : kSpread) {
      points.emplace_back(camera->WorldToScreenPoint(BoxCollider::CenterOf(object) + size * Vec3(x, 0, z)));
    }
  }
  return points;
}

std::vector<Vec2> PointsOnScreen(const Object& object) {
  Canvas::UpdateAll();
  const RectTransform* rect = RectTransform::Of(&object);
  const auto* canvas = object.GetInParent<Canvas>();
  const bool is_interface = rect != nullptr && canvas != nullptr && !canvas->IsInWorld();
  std::vector<Vec2> points = is_interface ? PointsOnInterface(rect->WorldRect()) : PointsInVenue(object);
  std::erase_if(points, [](Vec2 point) { return !Screen::SafeArea().Contains(point); });
  return points;
}

// A press on a label reaches the button round it, and one on a holder the button in it.
bool Reaches(const Object& target, const Object& object) {
  return target.IsWithin(object) || (object.IsWithin(target) && target.Get<PointerHandler>() != nullptr);
}

}  // namespace

Vec2 RequirePressPoint(Object& object) {
  if (!EventSystem::IsInputOn()) throw PlaytestError("input is off");
  const std::vector<Vec2> points = PointsOnScreen(object);
  if (points.empty()) throw PlaytestError("{} is off screen", object.Name());
  for (const Vec2 point : points) {
    const Object* target = EventSystem::PressTargetAt(point);
    if (target == nullptr || !Reaches(*target, object)) continue;
    const auto* control = target->Get<Selectable>();
    if (control != nullptr && !control->IsInteractable())
      throw PlaytestError("{} is disabled", target->Name());
    return point;
  }
  Object* cover = EventSystem::PressTargetAt(points.front());
  if (cover == nullptr) throw PlaytestError("{} takes no presses", object.Name());
  throw PlaytestError("{} would take the press meant for {}", ShortPathOf(*cover), object.Name());
}

std::optional<Vec2> FindPressPoint(Object& object) {
  try {
    return RequirePressPoint(object);
  } catch (const PlaytestError&) {
    return std::nullopt;
  }
}

}  // namespace fh
