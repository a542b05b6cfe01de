// The office's build tab: the built sports, those to come and what each waits for, and a last row of "???".
#pragma once

#include "engine/objects/component.h"
#include "engine/tweens/tween.h"
#include "game/sports/sport_enum.h"

namespace fh {

class Image;
class ScrollView;
class Text;
class UButtonText;

class AdministrationBuildPanel final : public Component {
 public:
  // With `needAutoFocus` the list scrolls to the next sport, unless a tutorial is running.
  void Init(bool needAutoFocus);

  void Describe(Fields& fields) override;

 private:
  Ref<ScrollView> m_BuildScrollRect;

  Tween scroll_;
};

// One row. Its object is named as its sport.
class AdministrationBuildItem final : public Component {
 public:
  void Init(SportEnum sport);
  void InitForFeature();

  void Describe(Fields& fields) override;
  void Update() override;

 private:
  void OnClickBuildBtn();

  Ref<Text> m_SportText;
  Ref<Image> m_SportImg;
  Ref<UButtonText> m_BuildBtn;
  Ref<Object> m_BuildedImg;
  Ref<Object> m_ConditionImg;
  Ref<Text> m_ConditionText;
  // Sets the next sport's row apart.
  Ref<Object> highlight;

  SportEnum m_SportEnum = SportEnum::None;
};

}  // namespace fh
