// The card that stands in for a rewarded video. It lies over the whole game for three seconds, unless the
// player skips it with its button or the back key, and then says once how it went.
#pragma once

#include <functional>
#include <vector>

#include "engine/objects/component.h"

namespace fh {

class Slider;
class Text;

class SponsorBreak final : public Component {
 public:
  using Answer = std::function<void(bool was_watched)>;

  // The sponsors take turns. Throws TemplateError.
  static void Show(int turn, Answer answer);

  void Describe(Fields& fields) override;
  void Update() override;

 private:
  void Skip() { Finish(false); }
  void Finish(bool was_watched);
  void ShowProgress();

  std::vector<Ref<Object>> sponsors;
  Ref<Slider> progress;
  Ref<Text> countdown;

  Answer answer_;
  float watched_ = 0;
};

}  // namespace fh
