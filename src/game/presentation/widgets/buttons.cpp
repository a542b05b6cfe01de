/*
 * Carries out the presses, repeats and labels of the forms' buttons. `ConsecutiveButton` is a
 * small timer: pointer events set and clear `m_IsDown`, and `Update` fires at shrinking intervals
 * while it is set. `PriceButton` swaps labels with the usable state over either of two bases, and
 * the particle buttons built on it start their effect before passing the click on.
 */
#include "game/presentation/widgets/buttons.h"

#include "engine/particles/particle_system.h"
#include "engine/time/time.h"
#include "engine/ui/text.h"

namespace fh {

void ConsecutiveButton::Describe(Fields& fields) {
  GameButton::Describe(fields);
  FIELD(m_MinIntervalTime);
  FIELD(m_MaxIntervalTime);
  FIELD(m_FadeNum);
  OPTIONAL_FIELD(_particleSystem);
  FIELD(onClick);
}

void ConsecutiveButton::OnPointerDown(const PointerEvent& event) {
  GameButton::OnPointerDown(event);
  if (!IsInteractable()) return;
  m_IsDown = true;
  m_DownNum = 0;
  m_LastInvokeTime = Time::Now();
  m_IntervalTime = m_MaxIntervalTime;
  Fire();
}

void ConsecutiveButton::OnPointerUp(const PointerEvent& event) {
  GameButton::OnPointerUp(event);
  m_IsDown = false;
}

// Sliding off ends the repeats, and sliding back does not resume them, since only a press sets
// `m_IsDown`.
void ConsecutiveButton::OnPointerExit(const PointerEvent& event) {
  GameButton::OnPointerExit(event);
  m_IsDown = false;
}

void ConsecutiveButton::OnDisable() {
  GameButton::OnDisable();
  m_IsDown = false;
}

void ConsecutiveButton::Update() {
  if (!m_IsDown) return;
  if (Time::Now() - m_LastInvokeTime > m_IntervalTime) {
    // With the default values the first repeat comes after 0.3 seconds and sets the next wait to
    // 0.273, a tenth of the way to 0.03. The tenth repeat reaches 0.03, and the clamp holds it
    // there.
    const float haste = Clamp01(static_cast<float>(++m_DownNum) / static_cast<float>(m_FadeNum));
    m_IntervalTime = Lerp(m_MaxIntervalTime, m_MinIntervalTime, haste);
    m_LastInvokeTime = Time::Now();
    // The timer runs on while the button is unusable, so a finger that stays down fires again once
    // it is usable.
    if (IsInteractable()) Fire();
  }
  // The haste is lost meanwhile, so the repeats start slowly again.
  if (!IsInteractable()) m_DownNum = 0;
}

void ConsecutiveButton::Fire() {
  if (_particleSystem) _particleSystem->Play();
  onClick();
  onLongpress.Emit();
}

template <class Base>
void PriceButton<Base>::Describe(Fields& fields) {
  Base::Describe(fields);
  OPTIONAL_FIELD(m_Text);
  OPTIONAL_FIELD(m_DisableText);
  OPTIONAL_FIELD(m_Price);
}

template <class Base>
void PriceButton<Base>::SetInteractable(bool value) {
  if (m_Price) m_Price->SetActive(value);
  if (m_DisableText) m_DisableText->GetObject().SetActive(!value);
  if (m_Text) m_Text->GetObject().SetActive(value);
  Base::SetInteractable(value);
}

template <class Base>
void PriceButton<Base>::SetText(std::string_view text) {
  if (m_Text) m_Text->SetText(text);
}

// The members are defined in this file, so a `PriceButton` over another base needs its own line
// here.
template class PriceButton<UButton>;
template class PriceButton<ConsecutiveButton>;

void UButtonText::Describe(Fields& fields) {
  PriceButton::Describe(fields);
  OPTIONAL_FIELD(m_particleSystem);
}

void UButtonText::SetText(std::string_view text) {
  constexpr std::string_view kEscapedBreak = "\\n";
  std::string lines(text);
  // Each search goes on from the last replacement, which holds no backslash, so the loop ends. The
  // four characters a, backslash, n, b become three.
  for (auto at = lines.find(kEscapedBreak); at != std::string::npos; at = lines.find(kEscapedBreak, at))
    lines.replace(at, kEscapedBreak.size(), "\n");
  PriceButton::SetText(lines);
}

void UButtonText::PlayAction() {
  if (m_particleSystem) m_particleSystem->Play();
}

void UButtonText::OnPointerClick(const PointerEvent& event) {
  // Tested before the base call, as a click listener may change whether the button is usable.
  if (IsInteractable()) PlayAction();
  PriceButton::OnPointerClick(event);
}

void UpgradeButton::Describe(Fields& fields) {
  PriceButton::Describe(fields);
  OPTIONAL_FIELD(_particleSystem);
}

void UpgradeButton::PlayParticle() {
  if (_particleSystem) _particleSystem->Play();
}

void UpgradeButton::OnPointerClick(const PointerEvent& event) {
  if (IsInteractable()) PlayParticle();
  PriceButton::OnPointerClick(event);
}

void TabBtn::Describe(Fields& fields) {
  Button::Describe(fields);
  FIELD(selected);
  FIELD(noSelected);
}

void TabBtn::SetChosen(bool chosen) {
  selected->SetActive(chosen);
  noSelected->SetActive(!chosen);
  SetInteractable(!chosen);
}

}  // namespace fh
