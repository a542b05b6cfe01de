/*
 * Switches the office's form between its three panels. Opening and a tab tap share two steps,
 * marking the button and showing the panel; opening does both at once, while a tap hands the
 * second to a fade of `pages`. Showing a panel also runs its Init, so its content is renewed at
 * that moment. The camera is hidden on opening and shown again on closing.
 */
#include "game/progression/administration/administration_form.h"

#include "engine/ui/canvas.h"
#include "game/presentation/camera/hide_camera.h"
#include "game/presentation/forms/ui_extension.h"
#include "game/presentation/widgets/buttons.h"
#include "game/presentation/widgets/tab_fade.h"
#include "game/progression/administration/administration_build_panel.h"
#include "game/progression/administration/administration_statistics_panel.h"
#include "game/progression/marketing/administration_marketing_panel.h"

namespace fh {
namespace {

constexpr Vec2 kTipLow{230, 85};
constexpr Vec2 kTipHigh{230, 115};
constexpr float kTipSecondsEachWay = 0.5f;
constexpr int kTipBounces = 3;

}  // namespace

std::optional<int> AdministrationForm::UIFormSerialId() {
  const Ref<UIForm> form = FindUIForm(UIFormId::Administration);
  return form ? std::optional(form->SerialId()) : std::nullopt;
}

void AdministrationForm::Describe(Fields& fields) {
  UGuiForm::Describe(fields);
  FIELD(m_BuildBtn);
  FIELD(m_MarketingBtn);
  FIELD(m_StatisticsBtn);
  FIELD(pages);
  FIELD(m_BuildPanel);
  FIELD(m_MarketingPanel);
  FIELD(m_StatisticsPanel);
  FIELD(m_marketingTip);
  HANDLER(CloseSelf);
  HANDLER(OnClickBuildTab);
  HANDLER(OnClickMarketingTab);
  HANDLER(OnClickStatisticsTab);
}

void AdministrationForm::OnOpen(const UserData& userData) {
  UGuiForm::OnOpen(userData);
  const auto* data = userData.As<AdministrationFormData>();
  // Without start data the form opens on marketing, although AdministrationFormData itself
  // defaults to Build.
  const Tab tab = data != nullptr ? data->FormType : Tab::Marketing;
  ChooseTabButton(tab);
  ShowTab(tab);
  ShowMarketingTip(tab == Tab::Marketing && data != nullptr && data->ShowMarketingTipImage);
  HideCameraBehind(*this);
}

void AdministrationForm::OnClose() {
  ShowCameraBehind(*this);
  UGuiForm::OnClose();
}

void AdministrationForm::SwitchTo(Tab tab) {
  ChooseTabButton(tab);
  FadeToTab(*pages, [this, tab] { ShowTab(tab); });
}

void AdministrationForm::ChooseTabButton(Tab tab) {
  m_BuildBtn->SetChosen(tab == Tab::Build);
  m_MarketingBtn->SetChosen(tab == Tab::Marketing);
  m_StatisticsBtn->SetChosen(tab == Tab::Statistics);
}

void AdministrationForm::ShowTab(Tab tab) {
  m_BuildPanel->GetObject().SetActive(tab == Tab::Build);
  m_MarketingPanel->GetObject().SetActive(tab == Tab::Marketing);
  m_StatisticsPanel->GetObject().SetActive(tab == Tab::Statistics);
  // The panels are switched before Init runs, so the one being filled is already active. The
  // statistics panel starts a timer there and cancels it in OnDisable.
  switch (tab) {
    case Tab::Build: m_BuildPanel->Init(true); break;
    case Tab::Marketing: m_MarketingPanel->Init(); break;
    case Tab::Statistics: m_StatisticsPanel->Init(); break;
  }
}

void AdministrationForm::ShowMarketingTip(bool is_shown) {
  // A bounce left from an earlier opening would go on moving the arrow and hide it at its end, so
  // it is killed first.
  tip_bounce_.Kill();
  m_marketingTip->GetObject().SetActive(is_shown);
  if (!is_shown) return;
  m_marketingTip->SetAnchoredPosition(kTipLow);
  // Three loops of two half-second moves: the arrow bounces for 3 seconds and then hides itself.
  tip_bounce_ = Tween::Sequence(this)
                    .Append(Tween::AnchoredMove(*m_marketingTip, kTipHigh, kTipSecondsEachWay))
                    .Append(Tween::AnchoredMove(*m_marketingTip, kTipLow, kTipSecondsEachWay))
                    .SetLoops(kTipBounces)
                    .OnComplete([this] { m_marketingTip->GetObject().SetActive(false); });
}

}  // namespace fh
