// Small displays of how far something has come.
#pragma once

#include <vector>

#include "engine/ui/image.h"

namespace fh {

class Text;

// A ring that fills, with a label.
class UCircleText : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetText(std::string_view text);
  void SetProcess(float ratio) { m_FillImage->SetFillAmount(ratio); }
  void Set(float ratio, std::string_view text);

 private:
  Ref<Text> m_Text;
  Ref<Image> m_FillImage;
};

// A row of marks: the images below it when it is first used.
class UListShow : public Component {
 public:
  void Describe(Fields& fields) override;

  // Each sets the first `num` marks apart from the rest.
  void SetTotalNum(int num);
  void SetSprite(int num);
  void SetColor(int num);

 private:
  template <class Show>
  void ShowMarks(int num, Show show);

  Sprite m_EnableElement;
  Sprite m_DisableElement;
  Color m_EnableColor;
  Color m_DisableColor{0.5f, 0.5f, 0.5f};
  std::vector<Ref<Image>> childImages;
};

// An image whose fill follows the field `fillRatio`, which clips can drive.
class FillAmountImage : public Image {
 public:
  void Describe(Fields& fields) override;
  void SetFillRatio(float ratio) { fillRatio = ratio; }
  void Update() override { SetFillAmount(fillRatio); }

 private:
  float fillRatio = 0;
};

// A clock face: its child "fill" fills clockwise, and its child "cursor", authored at the top, rides the
// edge.
class TimerUIView : public Component {
 public:
  void OnCreate() override;
  void OnStart() override;
  void SetProgress(float progress);

 private:
  Ref<Image> fillImg;
  Ref<RectTransform> cursorRect;
  float radius = 0;
  float cursorEulerZ = 0;
};

}  // namespace fh
