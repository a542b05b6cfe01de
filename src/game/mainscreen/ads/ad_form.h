// The double income's form: the time banked, today's six grants, and the button that takes the next. A grant
// costs a video, but for the tutorial's one and for players without ads.
#pragma once

#include <vector>

#include "engine/ui/sprite.h"
#include "game/presentation/forms/ugui_form.h"

namespace fh {

class Image;
class Slider;
class Text;

class ADForm : public UGuiForm {
 public:
  void Describe(Fields& fields) override;
  void OnOpen(const UserData& userData) override;
  void OnClose() override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

 private:
  void OnClickGetBtn();
  void OnClickClose() { CloseForm(true); }
  bool IsFree() const;
  void Grant();
  void UpdateAll();

  std::vector<Ref<Image>> _circles;
  Sprite _watchedSprite;
  Sprite _toWatchSprite;
  Ref<Slider> _sliderTime;
  Ref<Text> _timeText;
  Ref<Text> _introduceText;
  Ref<Text> bonusText;
  Ref<Text> _nextTimeText;
  // Holds the two buttons: the one with a video and the free one.
  Ref<Object> _normalObj;
  Ref<Object> _btn;
  Ref<Object> _btn2;

  bool _needFree = false;  // the tutorial's grant is due
};

}  // namespace fh
