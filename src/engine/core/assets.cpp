/*
 * Maps asset names to paths below one folder, which is looked up on first need and then kept for
 * the run. The other functions all go through PathOf, so they accept the same names. Missing files
 * give false, nothing or an empty list.
 */
#include "engine/core/assets.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/run_state.h"

namespace fh {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPrefix = "Assets/";

RunState<std::string> asset_folder;

std::string FolderAboveProgram() {
  std::error_code error;
  // If the link cannot be read the path is empty and the loop is skipped, leaving "Assets"
  // relative to the working directory. The root folder itself is not tried.
  for (fs::path folder = fs::read_symlink("/proc/self/exe", error).parent_path(); folder.has_relative_path();
       folder = folder.parent_path()) {
    if (fs::is_directory(folder / "Assets", error)) return folder / "Assets";
  }
  return "Assets";
}

}  // namespace

void Assets::SetFolder(std::string folder) { *asset_folder = std::move(folder); }

const std::string& Assets::Folder() {
  if (asset_folder->empty()) *asset_folder = FolderAboveProgram();
  return *asset_folder;
}

std::string Assets::PathOf(std::string_view asset) {
  // The prefix is optional: "Assets/Kit/a.lua" and "Kit/a.lua" give the same path.
  if (asset.starts_with(kPrefix)) asset.remove_prefix(kPrefix.size());
  return fs::path(Folder()) / asset;
}

bool Assets::Exists(std::string_view asset) {
  std::error_code error;
  return fs::is_regular_file(PathOf(asset), error);
}

std::optional<std::string> Assets::Read(std::string_view asset) {
  std::ifstream file(PathOf(asset), std::ios::binary);
  // Opening a directory can succeed on Linux, so the check for a regular file is needed too.
  if (!file || !Exists(asset)) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  return std::move(text).str();
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view extension) {
  std::vector<std::string> assets;
  std::error_code error;
  const fs::path top = PathOf(folder);
  for (const auto& entry : fs::recursive_directory_iterator(top, error)) {
    if (entry.path().extension() == extension) {
      // Names keep the folder as the caller wrote it: "Assets/Kit" gives "Assets/Kit/ui/a.lua".
      assets.push_back(fs::path(folder) / entry.path().lexically_relative(top));
    }
  }
  // Directory order is unspecified, and differs between machines.
  std::ranges::sort(assets);
  return assets;
}

}  // namespace fh
