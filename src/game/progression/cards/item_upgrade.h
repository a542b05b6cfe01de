// The face of one card, wherever cards are shown. `card` of Kit.cards is its template.
#pragma once

#include <vector>

#include "engine/objects/component.h"
#include "engine/ui/sprite.h"

namespace fh {

class Image;
class Slider;
class Text;
struct CardState;

class ItemUpgrade : public Component {
 public:
  void Describe(Fields& fields) override;

  // A copy of this view, as the last child of `parent` and named after the card, that shows it.
  ItemUpgrade& CopyFor(const CardState& card, Object& parent) const;

  // In colour and without the new mark. A card at the cap has a full bar with no numbers on it.
  void Show(const CardState& card);
  // Only the bar, as if the card had this much experience.
  void ShowExp(const CardState& card, float exp);
  void SetGrey(bool is_grey);

  Ref<Object> levelBg;
  Ref<Text> level;
  Ref<Slider> progress;
  Ref<Text> progressLv;
  Ref<Object> newObj;

 private:
  Ref<Image> frame;
  Ref<Image> icon;
  Ref<Image> star;
  Ref<Text> curName;
  Ref<Text> curTex;
  // By quality - 1.
  std::vector<Sprite> frames;
};

// Takes everything out of a list of copies. It leaves the layout at once.
void EmptyCardList(Object& list);

}  // namespace fh
