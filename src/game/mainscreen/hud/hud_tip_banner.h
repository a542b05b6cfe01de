// A line of advice that fades in over the main screen and out again. A new one replaces the one on show.
#pragma once

#include <string>

#include "engine/objects/component.h"
#include "engine/tweens/tween.h"

namespace fh {

class Text;

// Needs a CanvasGroup beside it.
class HUDTipBanner : public Component {
 public:
  void Describe(Fields& fields) override;
  void Show(const std::string& content);

 private:
  Ref<Text> m_TipText;

  Tween showing_;
};

}  // namespace fh
