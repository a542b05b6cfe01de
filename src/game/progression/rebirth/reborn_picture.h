// How a rebirth level looks and is called, wherever a form presents one.
#pragma once

#include <string>
#include <vector>

#include "engine/objects/component.h"
#include "engine/ui/sprite.h"

namespace fh {

class Image;

std::string RebornName(int lv);
std::string RebornIntroduce(int lv);

// The level's venue before its sky.
class RebornPicture : public Component {
 public:
  void Describe(Fields& fields) override;
  void Show(int lv);
  void ShowUnknown();

 private:
  Ref<Image> bg;
  Ref<Image> building;
  // By PreviewBg - 1.
  std::vector<Sprite> rebornPreviewBgs;
  Sprite unknownBg;
};

}  // namespace fh
