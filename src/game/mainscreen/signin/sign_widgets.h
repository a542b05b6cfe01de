// The parts of the sign-in form.
#pragma once

#include <functional>
#include <vector>

#include "engine/objects/component.h"
#include "engine/ui/sprite.h"

namespace fh {

class Image;
class Selectable;
class Text;

// A day of the calendar and its reward, in a cell or in the detail panel.
class SignDayView : public Component {
 public:
  void Describe(Fields& fields) override;
  // `icons` are those of the award types, from 1.
  void ShowDay(int day, const std::vector<Sprite>& icons);
  void HideIcon();

 private:
  Ref<Text> dayText;
  Ref<Text> descText;
  Ref<Image> iconImg;
  Ref<Text> profitText;  // its parent stands in for the icon
};

class SignItem : public SignDayView {
 public:
  void Describe(Fields& fields) override;

  Action clickAction;
  Ref<Object> hookedObj;  // the mark of a claimed day
  Ref<Object> todayObj;
  Ref<Image> bgImg;
  Ref<Text> timeText;  // shown with its parent

 private:
  void OnClick() { clickAction(); }
};

// A week.
class SignItemGroup : public Component {
 public:
  void Describe(Fields& fields) override;

  std::vector<Ref<SignItem>> signItems;
  Ref<Text> weekText;
};

// Lets a sheen run over a button for as long as it can be pressed.
class SignUIFlow : public Component {
 public:
  void Describe(Fields& fields) override;
  void Update() override;

 private:
  Ref<Selectable> _selectable;
  Ref<Object> _image;
};

// Shows `objs` one at a time, each for its entry of `times`, round and round from the first.
class SignBasketballAnimationsController : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override { StartRoutine(Play()); }
  void OnDisable() override { StopAllRoutines(); }

 private:
  Routine Play();

  std::vector<Ref<Object>> objs;
  std::vector<float> times;
};

}  // namespace fh
