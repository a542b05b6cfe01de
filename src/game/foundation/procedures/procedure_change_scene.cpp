/*
 * Loads the next scene and then unloads those that were there before. OnEnter subscribes to the
 * loading events, notes the loaded scenes and starts the load with itself as the user data; the
 * handlers use that to tell their own load from others. Success unloads the noted scenes and, for
 * the venue scene, moves on to ProcedureBeforeGame.
 */
#include "game/foundation/procedures/procedure_change_scene.h"

#include "engine/core/log.h"
#include "engine/templates/templates.h"
#include "framework/data_nodes/data_node_component.h"
#include "framework/resources/resource_component.h"
#include "framework/scenes/scene_component.h"
#include "game/foundation/constants.h"
#include "game/foundation/loading/loading.h"
#include "game/foundation/loading/prepared_templates.h"
#include "game/foundation/procedures/game_main_stopwatch.h"
#include "game/foundation/procedures/procedure_before_game.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/utilities/asset_utility.h"

namespace fh {
namespace {

std::string NextSceneName() {
  return GameEntry::DataNode().GetString(Constant::ProcedureRunnigData::NextSceneName);
}

}  // namespace

void ProcedureChangeScene::OnEnter() {
  // The subscriptions come before LoadScene, so that no event of this load is missed.
  GameEntry::Event().Subscribe(this, &ProcedureChangeScene::OnLoadSceneUpdate);
  GameEntry::Event().Subscribe(this, &ProcedureChangeScene::OnLoadSceneSuccess);
  GameEntry::Event().Subscribe(this, &ProcedureChangeScene::OnLoadSceneFailure);
  GameEntry::DataNode().SetData(Constant::ProcedureRunnigData::CanChangeProcedure, false);
  // Taken before the load starts, so the new scene is not in the list and is not unloaded with the
  // old ones.
  loadedSceneAssetNames = GameEntry::Scene().GetLoadedSceneAssetNames();
  Loading::Show(LoadingStep::kScene);
  GameMainStopwatch::Start();
  // Beside the loading, on a thread of their own, which gives way while the loading runs files itself.
  Templates::SetLoading(true);
  GameEntry::Resource().PrepareTemplates(PreparedTemplates::ForPlay());
  GameEntry::Scene().LoadScene(AssetUtility::GetSceneAsset(NextSceneName()), this);
}

// Undoes the three subscriptions of OnEnter, so a later event does not reach a procedure that has
// been left.
void ProcedureChangeScene::OnLeave() { GameEntry::Event().UnsubscribeAll(this); }

void ProcedureChangeScene::OnLoadSceneUpdate(const LoadSceneUpdateEventArgs& args) {
  if (args.UserData != this) return;
  // Progress is a fraction: 0.5 is logged as "50.00 %".
  Log::Info("Load scene '{}' update, progress '{:.2f} %'.", args.SceneAssetName, args.Progress * 100);
}

void ProcedureChangeScene::OnLoadSceneSuccess(const LoadSceneSuccessEventArgs& args) {
  if (args.UserData != this) return;
  Log::Info("Load scene '{}' OK.", args.SceneAssetName);
  // The old scenes go only once the new one has loaded; after a failure they stay.
  for (const std::string& scene : loadedSceneAssetNames) GameEntry::Scene().UnloadScene(scene);
  GameMainStopwatch::Stop("Sports场景加载");
  // For a scene with another name the procedure changes no state and stays current.
  if (NextSceneName() == kVenueScene) ChangeState<ProcedureBeforeGame>();
}

void ProcedureChangeScene::OnLoadSceneFailure(const LoadSceneFailureEventArgs& args) {
  if (args.UserData != this) return;
  Log::Error("Load scene '{}' failure, error message '{}'.", args.SceneAssetName, args.ErrorMessage);
}

}  // namespace fh
