// What the game knows of the way it was started, and its way to ask for the end.
#pragma once

#include <string>
#include <string_view>

namespace fh {

class Application {
 public:
  static std::string_view Version();

  // The device's language as a tag: "en", "ja", "ko", "zh-Hans", "zh-Hant", or that of any other language.
  static const std::string& SystemLanguage();
  static void SetSystemLanguage(std::string tag);

  // Whether the developer's panel, gesture and test buttons belong in the game.
  static bool IsDeveloper();
  static void SetDeveloper(bool is_developer);

  // The run ends after this frame, as if the window had been closed.
  static void Quit();
  static bool IsQuitRequested();

  // Said by the game when its last save before the end failed: a message for the player, who has lost what
  // was played since the save before. A run that ends so ends as a failure.
  static void SetEndFailure(std::string message);
  // Empty when the end went well.
  static const std::string& EndFailure();
};

}  // namespace fh
