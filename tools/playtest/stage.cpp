/*
 * Shows single templates and describes what is on the stage. ShowTemplate puts interface templates
 * under a canvas of its own and others into the world, where it places a camera if there is none.
 * The stage's canvas and camera are looked up by name and made when first needed, so repeated
 * calls share them.
 */
#include "playtest/stage.h"

#include <algorithm>

#include "engine/core/assets.h"
#include "engine/drawing/camera.h"
#include "engine/objects/world.h"
#include "engine/templates/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "playtest/playtest_error.h"

namespace fh {
namespace {

// Over every form.
constexpr int kStageSortingOrder = 1'000'000;
// The clip planes, in distances to the target.
constexpr float kNearClip = 0.2f;
constexpr float kFarClip = 5;

std::string FullAssetName(std::string_view asset) {
  // The name as given is tried first, then each folder in turn. "Foo" found among the entities
  // becomes "Assets/GameMain/Entities/Foo.lua".
  for (const char* folder : {"", "GameMain/", "GameMain/Entities/", "GameMain/UI/UIForms/"}) {
    std::string name = fmt::format("{}{}{}", folder, asset, asset.ends_with(".lua") ? "" : ".lua");
    if (Assets::Exists(name))
      return name.starts_with("Assets/") || name.starts_with('/') ? name : "Assets/" + name;
  }
  throw PlaytestError("there is no template {}", asset);
}

Object& StageObject(const std::string& name) {
  Object* existing = World::Root().Find(name);
  return existing != nullptr ? *existing : Object::Create(name);
}

Object& StageCanvas() {
  Object& canvas = StageObject("StageCanvas");
  canvas.GetOrAdd<RectTransform>();
  canvas.GetOrAdd<CanvasScaler>();
  canvas.GetOrAdd<Canvas>().SetSortingOrder(kStageSortingOrder);
  // There may be an event system already, and then that one is used.
  if (!EventSystem::Instance()) canvas.Add<EventSystem>();
  return canvas;
}

void Describe(const Object& object, int level, int depth, std::vector<std::string>& lines) {
  std::string line = std::string(2 * level, ' ') + object.Name();
  for (const auto& component : object.Components()) line += fmt::format(" [{}]", component->Type().name);
  const Vec3 position = object.Position();
  line += fmt::format(" ({:.1f}, {:.1f}, {:.1f})", position.x, position.y, position.z);
  // Children are listed only above the depth limit and under an active object; otherwise their
  // number is shown. With depth 1, the top and its children get lines, and a child with three
  // children of its own ends in "+3".
  const bool is_entered = level < depth && object.IsActiveSelf();
  if (!object.IsActiveSelf()) line += " inactive";
  if (!is_entered && object.ChildCount() > 0) line += fmt::format(" +{}", object.ChildCount());
  lines.push_back(std::move(line));
  if (!is_entered) return;
  for (const auto& child : object.Children()) Describe(*child, level + 1, depth, lines);
}

}  // namespace

Object& ShowTemplate(std::string_view asset, Vec3 position) {
  const Object& prototype = Templates::Prototype(FullAssetName(asset));
  const auto* canvas = prototype.Get<Canvas>();
  // A canvas that stands in the world is placed like any other object, though it has a
  // RectTransform.
  const bool is_interface =
      prototype.Get<RectTransform>() != nullptr && (canvas == nullptr || !canvas->IsInWorld());
  // The position is not used for interface templates.
  if (is_interface) return prototype.Clone(&StageCanvas());

  // Cloned inactive, so that it is already in its place when it becomes active. The position is
  // added to the template's own.
  Object& shown = prototype.CloneInactive(nullptr);
  shown.SetPosition(shown.Position() + position);
  shown.SetActive(true);
  if (Camera::Main() == nullptr) PlaceCamera({.target = shown.Position()});
  return shown;
}

void PlaceCamera(const Viewpoint& viewpoint) {
  Camera& camera = StageObject("StageCamera").GetOrAdd<Camera>();
  // Other cameras are switched off, except those that draw into a texture.
  for (Camera* other : Camera::All()) {
    if (other != &camera && !other->targetTexture) other->SetEnabled(false);
  }
  // A distance of 10 puts the planes at 2 and 50, so the target lies between them at any positive
  // distance.
  camera.nearClip = viewpoint.distance * kNearClip;
  camera.farClip = viewpoint.distance * kFarClip;
  Object& object = camera.GetObject();
  // The rotation must come first, because Forward depends on it: the camera backs away from the
  // target along its line of sight.
  object.SetRotation(Euler({viewpoint.pitch, viewpoint.yaw, 0}));
  object.SetPosition(viewpoint.target - object.Forward() * viewpoint.distance);
}

std::vector<std::string> DescribeTree(const Object& top, int depth) {
  std::vector<std::string> lines;
  Describe(top, 0, depth, lines);
  return lines;
}

}  // namespace fh
