/*
 * Builds asset paths from short names by putting in the folder and extension of each kind, without
 * checking that the asset exists; GetAssetName goes the other way.
 */
#include "game/foundation/utilities/asset_utility.h"

#include <fmt/core.h>

namespace fh::AssetUtility {

std::string GetDataTableAsset(std::string_view name) {
  return fmt::format("Assets/GameMain/DataTables/{}.txt", name);
}

std::string GetSceneAsset(std::string_view name) {
  return fmt::format("Assets/GameMain/Scenes/{}.lua", name);
}

std::string GetSoundAsset(std::string_view name) {
  return fmt::format("Assets/GameMain/Sounds/{}.mp3", name);
}

std::string GetEntityAsset(std::string_view name) {
  return fmt::format("Assets/GameMain/Entities/{}.lua", name);
}

std::string GetUIFormAsset(std::string_view name) {
  return fmt::format("Assets/GameMain/UI/UIForms/{}.lua", name);
}

std::string GetAssetName(std::string_view asset) {
  // Without a slash rfind gives npos, and adding 1 wraps it to 0, so the whole name is kept.
  asset.remove_prefix(asset.rfind('/') + 1);
  return std::string(asset.substr(0, asset.find('.')));
}

}  // namespace fh::AssetUtility
