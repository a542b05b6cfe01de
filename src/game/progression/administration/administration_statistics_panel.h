// The office's statistics tab: the venue's totals, coloured by how well each is doing, and a row for every
// built sport. It is drawn anew every second while it is shown.
#pragma once

#include "engine/objects/component.h"
#include "game/sports/sport_enum.h"

namespace fh {

class Image;
class ScrollView;
class Text;

enum class SportProfitsOrder { Min, Mid, Max };

class AdministrationStatisticsPanel final : public Component {
 public:
  void Init();

  void Describe(Fields& fields) override;
  void OnDisable() override { CancelAllTimers(); }

 private:
  void UpdateData();
  void ShowSports();
  void ShowFacilities();

  Ref<ScrollView> m_Scroll;
  Ref<Text> m_SportProfitText;
  Ref<Text> m_TicketProfitText;
  Ref<Image> m_CustomerNumBg;
  Ref<Text> m_CustomerNumText;
  Ref<Text> m_CustomerVolumeText;
  Ref<Image> m_GateLineUpNumBg;
  Ref<Text> m_GateLineUpNumText;
  Ref<Image> m_LockerNumBg;
  Ref<Text> m_LockerNumText;
};

// One sport's row. Its object is named as the sport.
class AdministrationStatisticsItem final : public Component {
 public:
  void UpdateShow(SportEnum sport);
  void SetTip(SportProfitsOrder order);

  void Describe(Fields& fields) override;

 private:
  void OnClickGoToBtn();

  Ref<Image> m_SportImg;
  Ref<Text> m_IntroduceText;
  Ref<Text> m_LvText;
  Ref<Text> m_ValueText;
  Ref<Text> m_ProfitText;
  Ref<Text> m_VolumeText;
  Ref<Image> m_TipImg;
  Ref<Text> m_TipText;

  SportEnum m_SportEnum = SportEnum::None;
};

}  // namespace fh
