#include "game/presentation/forms/ugui_form.h"

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/canvas.h"
#include "framework/forms/ui_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/sounds/sound_extensions.h"
#include "game/foundation/utilities/asset_utility.h"
#include "game/presentation/forms/ugui_group_helper.h"
#include "game/presentation/widgets/ui_particle_system.h"

namespace fh {
namespace {

constexpr std::string_view kHideState = "formHide";
constexpr std::string_view kShowTimer = "DelaySetFormShow";
constexpr std::string_view kHideTimer = "DelaySetInVisible";
constexpr double kShowSeconds = 0.3;
constexpr double kHideSeconds = 0.2;

}  // namespace

// Particles that the form draws itself keep their place in it at any depth.
void UGuiForm::OnCreate() {
  for (ParticleSystem* particles : GetObject().GetAllInChildren<ParticleSystem>())
    particles->GetObject().GetOrAdd<UIParticleSystem>();
}

void UGuiForm::OnInit() {
  UIFormLogic::OnInit();
  Object& object = GetObject();
  m_CachedCanvas = object.GetOrAdd<Canvas>();
  m_CachedCanvas->SetOverrideSorting(true);
  original_depth_ = m_CachedCanvas->SortingOrder();
  m_CachedCanvas->GetRectTransform().StretchOverParent();
  object.GetOrAdd<CanvasGroup>();
  object.SetName(AssetUtility::GetAssetName(GetUIForm().UIFormAssetName()));
}

void UGuiForm::OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {
  UIFormLogic::OnDepthChanged(uiGroupDepth, depthInUIGroup);
  const int shift =
      original_depth_ + UGuiGroupHelper::DepthFactor * uiGroupDepth + DepthFactor * depthInUIGroup - Depth();
  for (Canvas* canvas : GetObject().GetAllInChildren<Canvas>())
    canvas->SetSortingOrder(canvas->SortingOrder() + shift);
}

void UGuiForm::CloseForm(bool showAudio) {
  if (!Available()) return;
  if (showAudio) PlaySound(SoundId::Close);
  GameEntry::UI().CloseUIForm(GetUIForm());
}

int UGuiForm::Depth() const { return m_CachedCanvas->SortingOrder(); }

void UGuiForm::InternalSetVisible(bool visible) {
  is_form_show_ = false;
  CancelTimer(kShowTimer);
  // Seeing it through takes the animator back to its entrance, and the old timer cannot hide the form anew.
  if (HasTimer(kHideTimer)) FinishHiding();
  if (visible) {
    UIFormLogic::InternalSetVisible(true);
    StartTimer(kShowTimer, kShowSeconds, [this] { is_form_show_ = true; });
    return;
  }
  Animator* animator = GetObject().Get<Animator>();
  if (animator == nullptr || !animator->IsActiveAndEnabled() || !animator->HasState(kHideState)) {
    FinishHiding();
    return;
  }
  // A second tap on a reward's button must not reach a form that has already paid and closed.
  GetObject().Require<CanvasGroup>().SetInteractable(false);
  animator->Play(kHideState);
  StartTimer(kHideTimer, kHideSeconds, [this] { FinishHiding(); });
}

void UGuiForm::FinishHiding() {
  CancelTimer(kHideTimer);
  GetObject().Require<CanvasGroup>().SetInteractable(true);
  UIFormLogic::InternalSetVisible(false);
}

}  // namespace fh
