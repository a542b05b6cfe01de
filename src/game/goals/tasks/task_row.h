// A row that shows a goal: what is asked, how far it has come, what it pays, and a claim button that works
// only once it is reached.
#pragma once

#include <string>
#include <vector>

#include "engine/objects/component.h"
#include "engine/ui/sprite.h"

namespace fh {

class Image;
class Slider;
class Task;
class Text;
class UButton;

class TaskRow : public Component {
 public:
  void Describe(Fields& fields) override;

 protected:
  struct Goal {
    std::string description;
    float ratio;
    std::string progress;
    int reward;
    bool isClaimable;
  };

  void Show(const Goal& goal);
  // Also with the picture of its sport or its kind.
  void Show(const Task& task, bool is_claimed = false);

  Ref<Slider> progressBar;
  Ref<UButton> claimBtn;

 private:
  Ref<Image> icon;
  Ref<Text> description;
  Ref<Text> progressText;
  Ref<Text> rewardText;
  Ref<Object> reachedLook;
  // By TaskType - 1.
  std::vector<Sprite> kindIcons;
};

}  // namespace fh
