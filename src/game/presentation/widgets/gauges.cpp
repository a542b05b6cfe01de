/*
 * Drives fill images, rows of marks and a clock face from plain numbers. The three UListShow
 * setters share ShowMarks, which finds the marks and tells each whether its index is below the
 * given number. TimerUIView reads the cursor's authored place in OnCreate, and SetProgress works
 * from those stored values, so it must come later.
 */
#include "game/presentation/widgets/gauges.h"

#include "engine/ui/text.h"

namespace fh {
namespace {

constexpr Color kTimerColor = Color::Hex(0xEC6941);
constexpr float kFullTurn = 360;

}  // namespace

void UCircleText::Describe(Fields& fields) {
  FIELD(m_Text);
  FIELD(m_FillImage);
}

void UCircleText::SetText(std::string_view text) { m_Text->SetText(text); }

void UCircleText::Set(float ratio, std::string_view text) {
  SetProcess(ratio);
  SetText(text);
}

void UListShow::Describe(Fields& fields) {
  FIELD(m_EnableElement);
  FIELD(m_DisableElement);
  FIELD(m_EnableColor);
  FIELD(m_DisableColor);
}

template <class Show>
void UListShow::ShowMarks(int num, Show show) {
  // The images are gathered once and kept, so children added afterwards are not counted. The
  // search can return the image on this object itself, which is the row's background and no mark.
  if (childImages.empty()) {
    for (Image* image : GetObject().GetAllInChildren<Image>()) {
      if (&image->GetObject() != &GetObject()) childImages.emplace_back(image);
    }
  }
  for (int index = 0; const Ref<Image>& mark : childImages) show(*mark, index++ < num);
}

void UListShow::SetTotalNum(int num) {
  ShowMarks(num, [](Image& mark, bool is_on) { mark.GetObject().SetActive(is_on); });
}

void UListShow::SetSprite(int num) {
  ShowMarks(num,
            [this](Image& mark, bool is_on) { mark.SetSprite(is_on ? m_EnableElement : m_DisableElement); });
}

void UListShow::SetColor(int num) {
  ShowMarks(num, [this](Image& mark, bool is_on) { mark.SetColor(is_on ? m_EnableColor : m_DisableColor); });
}

void FillAmountImage::Describe(Fields& fields) {
  Image::Describe(fields);
  FIELD(fillRatio);
}

void TimerUIView::OnCreate() {
  fillImg = Ref(GetObject().Find("fill"))->Require<Image>();
  cursorRect = Ref(GetObject().Find("cursor"))->Require<RectTransform>();
  // The cursor is authored straight above the centre, so its y is the radius of its path.
  radius = cursorRect->AnchoredPosition().y;
  cursorEulerZ = EulerAngles(cursorRect->GetObject().LocalRotation()).z;
}

void TimerUIView::OnStart() { fillImg->SetColor(kTimerColor); }

void TimerUIView::SetProgress(float progress) {
  const float angle = glm::radians(kFullTurn * progress);
  fillImg->SetFillAmount(progress);
  cursorRect->GetObject().SetActive(progress < 1);
  // At a progress of 0.25 the angle is 90 degrees: sine 1 and cosine 0 put the cursor at (radius,
  // 0), the right-hand edge, turned by -90 degrees.
  cursorRect->SetAnchoredPosition(radius * Vec2{std::sin(angle), std::cos(angle)});
  cursorRect->GetObject().SetLocalRotation(Euler(0, 0, cursorEulerZ - kFullTurn * progress));
}

}  // namespace fh
