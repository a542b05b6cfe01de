// Loads scenes beside those already there, in a later frame, and tells the outcome by an event. It knows only
// the scenes that it loaded itself.
#pragma once

#include <string>
#include <vector>

#include "framework/events/event_component.h"

namespace fh {

struct LoadSceneEventArgs : GameEventArgs {
  std::string SceneAssetName;
  // Whoever asked, so that a handler can tell its own loads from another's.
  const void* UserData = nullptr;
};

struct LoadSceneUpdateEventArgs : LoadSceneEventArgs {
  float Progress = 0;
};

struct LoadSceneSuccessEventArgs : LoadSceneEventArgs {};

struct LoadSceneFailureEventArgs : LoadSceneEventArgs {
  std::string ErrorMessage;
};

class SceneComponent : public FrameworkComponent {
 public:
  void LoadScene(std::string asset, const void* userData);
  void UnloadScene(const std::string& asset);
  std::vector<std::string> GetLoadedSceneAssetNames() const { return loaded_; }

 private:
  void LoadNow(const std::string& asset, const void* userData);

  std::vector<std::string> loaded_;
};

}  // namespace fh
