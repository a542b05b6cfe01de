// Where each kind of asset lives, by its short name.
#pragma once

#include <string>
#include <string_view>

namespace fh::AssetUtility {

std::string GetDataTableAsset(std::string_view name);
std::string GetSceneAsset(std::string_view name);
std::string GetSoundAsset(std::string_view name);
std::string GetEntityAsset(std::string_view name);
std::string GetUIFormAsset(std::string_view name);

// The short name of an asset: its file name up to the first dot.
std::string GetAssetName(std::string_view asset);

}  // namespace fh::AssetUtility
