/*
 * Loads a scene from a timer and reports through EventComponent: a failure event alone, or an
 * update followed by a success. Names of loaded scenes are kept in loaded_ until they are
 * unloaded.
 */
#include "framework/scenes/scene_component.h"

#include "engine/objects/world.h"
#include "engine/templates/templates.h"

namespace fh {
namespace {

template <class Args>
Pooled<Args> EventFor(const std::string& asset, const void* userData) {
  Pooled<Args> args = ReferencePool::Acquire<Args>();
  args->SceneAssetName = asset;
  args->UserData = userData;
  return args;
}

}  // namespace

void SceneComponent::LoadScene(std::string asset, const void* userData) {
  // The name is moved into the callback, since the load runs after this call has returned. Of
  // userData only the address is carried along.
  StartTimer("LoadScene", 0, [this, asset = std::move(asset), userData] { LoadNow(asset, userData); });
}

void SceneComponent::LoadNow(const std::string& asset, const void* userData) {
  EventComponent& events = *Find<EventComponent>();
  try {
    World::LoadScene(asset);
  } catch (const TemplateError& error) {
    auto failure = EventFor<LoadSceneFailureEventArgs>(asset, userData);
    failure->ErrorMessage = error.what();
    events.Fire(std::move(failure));
    return;
  }
  // Listed before the events are fired, so a handler already finds the scene among the loaded
  // ones.
  loaded_.push_back(asset);
  auto update = EventFor<LoadSceneUpdateEventArgs>(asset, userData);
  // World::LoadScene() has done its work by now, so the one update reports the full 1.
  update->Progress = 1;
  events.Fire(std::move(update));
  events.Fire(EventFor<LoadSceneSuccessEventArgs>(asset, userData));
}

void SceneComponent::UnloadScene(const std::string& asset) {
  World::UnloadScene(asset);
  std::erase(loaded_, asset);
}

}  // namespace fh
