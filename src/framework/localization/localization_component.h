// Tells which language the device speaks.
#pragma once

#include "framework/framework_component.h"

namespace fh {

// The numbers are saved. Those missing stand for languages that the game has no texts for.
enum class Language {
  Unspecified = 0,
  ChineseSimplified = 8,
  ChineseTraditional = 9,
  English = 14,
  Japanese = 27,
  Korean = 28,
};

class LocalizationComponent : public FrameworkComponent {
 public:
  // Unspecified for any language not listed above.
  static Language SystemLanguage();
};

}  // namespace fh
