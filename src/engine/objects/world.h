// The World holds the tree of all objects and calls the frame hooks of their components, in the order in
// which those were enabled. Scenes are subtrees at its top, loaded and unloaded one by one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/guard.h"
#include "engine/objects/object.h"

namespace fh {

class World {
 public:
  static Object& Root();
  // Never active: the templates' prototypes stand here.
  static Object& Backstage();

  // Adds the scene that a template describes to what is there. Throws TemplateError.
  static Object& LoadScene(std::string_view asset);
  // Its objects go at the end of the frame. False when no such scene is loaded.
  static bool UnloadScene(std::string_view asset);
  static bool IsSceneLoaded(std::string_view asset);

  // Runs after all else in this frame but destruction, unless the owner has gone by then.
  static void AtEndOfFrame(Referable* owner, Action action);

  // The steps of a frame, for the engine.
  static void Update();
  static void LateUpdate();
  static void EndFrame();
  static void NotifyFocus(bool has_focus);
  static void NotifyPause(bool is_paused);
  static void NotifyQuit();
  // Destroys every object, the newest first.
  static void Clear();

 private:
  friend class Component;
  friend class Object;

  static void Schedule(Component& component);
  static void Unschedule(Component& component);
  static void Doom(Object& object);
  static void StartPending();
  static void Free(Object& object);
  static void Broadcast(const std::function<void(Component&)>& call);
};

}  // namespace fh
