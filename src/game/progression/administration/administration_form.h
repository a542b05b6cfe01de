// The office's form, with its three tabs: building sports, marketing and statistics.
#pragma once

#include <optional>

#include "engine/tweens/tween.h"
#include "game/presentation/forms/ugui_form.h"
#include "game/progression/administration/administration_form_data.h"

namespace fh {

class AdministrationBuildPanel;
class AdministrationMarketingPanel;
class AdministrationStatisticsPanel;
class CanvasGroup;
class RectTransform;
class TabBtn;

class AdministrationForm final : public UGuiForm {
 public:
  // None while it is closed.
  static std::optional<int> UIFormSerialId();

  void Describe(Fields& fields) override;
  void OnOpen(const UserData& userData) override;
  void OnClose() override;

 private:
  using Tab = AdministrationFormType;

  void CloseSelf() { CloseForm(true); }
  void OnClickBuildTab() { SwitchTo(Tab::Build); }
  void OnClickMarketingTab() { SwitchTo(Tab::Marketing); }
  void OnClickStatisticsTab() { SwitchTo(Tab::Statistics); }
  void SwitchTo(Tab tab);
  void ChooseTabButton(Tab tab);
  void ShowTab(Tab tab);
  void ShowMarketingTip(bool is_shown);

  Ref<TabBtn> m_BuildBtn;
  Ref<TabBtn> m_MarketingBtn;
  Ref<TabBtn> m_StatisticsBtn;
  // Holds the three panels.
  Ref<CanvasGroup> pages;
  Ref<AdministrationBuildPanel> m_BuildPanel;
  Ref<AdministrationMarketingPanel> m_MarketingPanel;
  Ref<AdministrationStatisticsPanel> m_StatisticsPanel;
  // The arrow over the button of the marketing level.
  Ref<RectTransform> m_marketingTip;

  Tween tip_bounce_;
};

}  // namespace fh
