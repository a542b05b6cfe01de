// Assets finds the game's files. An asset's name starts with "Assets/", which stands for the asset folder
// wherever that is.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fh {

class Assets {
 public:
  // The folder that holds GameMain/ and Kit/. Until one is set, it is the Assets folder nearest above the
  // running program.
  static void SetFolder(std::string folder);
  static const std::string& Folder();

  static std::string PathOf(std::string_view asset);
  static bool Exists(std::string_view asset);
  // The whole file, or nothing when it cannot be read.
  static std::optional<std::string> Read(std::string_view asset);
  // The names of the assets with this extension (".lua") at any depth below a folder, sorted.
  static std::vector<std::string> List(std::string_view folder, std::string_view extension);
};

}  // namespace fh
