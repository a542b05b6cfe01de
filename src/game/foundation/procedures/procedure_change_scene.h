// Loads the scene that the data node "NextSceneName" names, in place of those loaded before it. Start-up
// ends here when that fails.
#pragma once

#include <string>
#include <vector>

#include "framework/procedures/procedure_component.h"

namespace fh {

struct LoadSceneFailureEventArgs;
struct LoadSceneSuccessEventArgs;
struct LoadSceneUpdateEventArgs;

inline constexpr char kVenueScene[] = "Sports";

class ProcedureChangeScene : public ProcedureBase {
 public:
  void OnEnter() override;
  void OnLeave() override;

 private:
  void OnLoadSceneUpdate(const LoadSceneUpdateEventArgs& args);
  void OnLoadSceneSuccess(const LoadSceneSuccessEventArgs& args);
  void OnLoadSceneFailure(const LoadSceneFailureEventArgs& args);

  std::vector<std::string> loadedSceneAssetNames;
};

}  // namespace fh
