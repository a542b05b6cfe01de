// The form on which a sport is improved. It hands each press to SportUpgrades, keeps its panels in step with
// the wallet, and pages through the built sports. It cannot be closed while the camera is on its way.
#pragma once

#include <vector>

#include "game/presentation/forms/ugui_form.h"
#include "game/progression/upgrade/sport_upgrades.h"

namespace fh {

class CanvasGroup;
class Image;
class ProfitCounter;
class SportCamera;
class SportCardPanel;
class SportCoachPanel;
class SportFamousPanel;
class SportLevelPanel;
class SportPlacesPanel;
class SportTimePanel;
class TabBtn;
class Text;
class UButton;

class BaseSportUpgradeForm : public UGuiForm {
 public:
  void Describe(Fields& fields) override;
  void OnOpen(const UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnClose() override;
  void CloseForm(bool showAudio) override;
  SportEnum Sport() const { return upgrades_.Sport(); }

 private:
  enum class Tab { Adm, Coach, Famous };
  using Purchase = bool (SportUpgrades::*)() const;

  bool CanQuit() const;
  void CloseSelf() { CloseForm(true); }
  void Leave(bool showAudio);

  void ShowSport();
  void ShowFirstTab();
  void OnClickAdmBtn() { SwitchTo(Tab::Adm); }
  void OnClickCoachBtn() { SwitchTo(Tab::Coach); }
  void OnClickFamousBtn() { SwitchTo(Tab::Famous); }
  void SwitchTo(Tab tab);
  void ChooseTabButton(Tab tab);
  void ShowTab(Tab tab);
  void Refresh();

  void OnClickUpgradeButton();
  void OnClickUpgardeNumButton() { Buy(&SportUpgrades::BuyPlace); }
  void OnClickUpgradeTimeButton() { Buy(&SportUpgrades::BuyTimeLevel); }
  void OnClickCoachProfitBtn() { Buy(&SportUpgrades::BuyProfitCoach); }
  void OnClickCoachTimeBtn() { Buy(&SportUpgrades::BuyTimeCoach); }
  bool Buy(Purchase purchase);

  void OnClickLeftBtn() { PageTo(LastSportEnum(Sport())); }
  void OnClickRightBtn() { PageTo(NextSportEnum(Sport())); }
  void PageTo(SportEnum sport);

  void OnClickRebornTipBtn();
  void OpenRebornSureForm();

  Ref<Text> m_TitleText;
  std::vector<Ref<Image>> m_SportImgs;
  Ref<UButton> m_LeftBtn;
  Ref<UButton> m_RightBtn;

  // The tab buttons of every sport but archery, and archery's three.
  Ref<Object> OldTabBtns;
  Ref<TabBtn> m_AdmBtn;
  Ref<TabBtn> m_CoachBtn;
  Ref<Object> NewTabBtns;
  Ref<TabBtn> m_AdmBtn2;
  Ref<TabBtn> m_CoachBtn2;
  Ref<TabBtn> m_FamousBtn2;

  // Holds the tabs and what they share.
  Ref<CanvasGroup> m_CommonGroup;
  Ref<Object> m_Adm;
  Ref<SportCoachPanel> m_Coach;
  Ref<SportFamousPanel> m_famous;
  Ref<SportLevelPanel> levelPanel;
  Ref<SportPlacesPanel> placesPanel;
  Ref<SportTimePanel> timePanel;
  Ref<SportCardPanel> cardPanel;
  Ref<ProfitCounter> profitCounter;
  Ref<Object> moneyAddNode;
  Ref<SportCamera> camera;

  SportUpgrades upgrades_{SportEnum::Arrow};
  Tab tab_ = Tab::Adm;
  float _updateTime = 0;  // since the last refresh
};

// They differ only in their templates: that of the group sports also shows the pause between two games.
class SingleSportUpgradeForm final : public BaseSportUpgradeForm {};
class MultiSportUpgradeForm final : public BaseSportUpgradeForm {};

}  // namespace fh
