// How one run of the game is set up. The game and the playtest tool take these from the same options.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace fh {

struct Options {
  static constexpr char kGameScene[] = "Assets/GameMain/Scenes/Loading.lua";
  static constexpr char kNoScene[] = "none";

  // The folder of the saved game.
  std::string profile;
  // The folder that holds GameMain/; empty for the one that came with the program.
  std::string assets;
  // A tag as in Application::SystemLanguage().
  std::string language = "en";
  // Without one, every run differs.
  std::optional<std::uint64_t> seed;
  int width = 540;
  int height = 960;
  bool developer = false;
  // The first scene.
  std::string scene = kGameScene;
};

}  // namespace fh
