// The forms' buttons. Their state tints every graphic that was below them when they were created. A listener
// ends with its owner.
#pragma once

#include <vector>

#include "engine/ui/controls/button.h"

namespace fh {

class ParticleSystem;
class Text;

// What the buttons share, on top of the control that they are.
template <class Control>
class GameButton : public Control {
 public:
  void AddClickListener(Referable* owner, Action action) { OnClick().Subscribe(owner, std::move(action)); }
  void RemoveClickListener(const Referable* owner) { OnClick().Unsubscribe(owner); }
  // The click particle, and the handler that the template names, stay.
  void RemoveAllClickListeners() { OnClick().Clear(); }
  virtual Signal<>& OnClick() = 0;

  void OnCreate() override {
    for (Graphic* graphic : this->GetObject().template GetAllInChildren<Graphic>())
      m_Graphics.emplace_back(graphic);
  }

 protected:
  void ApplyTint(Color tint) override {
    for (const Ref<Graphic>& graphic : m_Graphics) {
      if (graphic) graphic->SetTint(tint);
    }
  }

 private:
  std::vector<Ref<Graphic>> m_Graphics;
};

class UButton : public GameButton<Button> {
 public:
  Signal<>& OnClick() override { return Clicked(); }
};

// Fires at the press, and then again and again, faster and faster, for as long as the finger stays on it.
class ConsecutiveButton : public GameButton<Selectable> {
 public:
  void Describe(Fields& fields) override;
  Signal<>& OnClick() override { return onLongpress; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnDisable() override;
  void Update() override;

 private:
  void Fire();

  float m_MinIntervalTime = 0.03f;
  float m_MaxIntervalTime = 0.3f;
  // How many repeats it takes to reach the shortest wait.
  int m_FadeNum = 10;
  Ref<ParticleSystem> _particleSystem;
  Callback onClick;

  Signal<> onLongpress;
  float m_IntervalTime = 0;
  int m_DownNum = 0;
  double m_LastInvokeTime = 0;
  bool m_IsDown = false;
};

// A button that shows its label and its price while it can be used, and another label while it cannot. Each
// of the three may be left out.
template <class Base>
class PriceButton : public Base {
 public:
  void Describe(Fields& fields) override;
  void SetInteractable(bool value) override;
  // For a price that the player cannot pay just now: the labels stay as they are.
  void SetPressable(bool value) { Base::SetInteractable(value); }
  virtual void SetText(std::string_view text);

 private:
  Ref<Text> m_Text;
  Ref<Text> m_DisableText;
  Ref<Object> m_Price;
};

class UConsecutiveButtonText : public PriceButton<ConsecutiveButton> {};

class UButtonText : public PriceButton<UButton> {
 public:
  void Describe(Fields& fields) override;
  // A backslash and an n become a line break.
  void SetText(std::string_view text) override;
  // Plays the click particle.
  void PlayAction();
  void OnPointerClick(const PointerEvent& event) override;

 private:
  Ref<ParticleSystem> m_particleSystem;
};

class UpgradeButton : public PriceButton<UButton> {
 public:
  void Describe(Fields& fields) override;
  void PlayParticle();
  void OnPointerClick(const PointerEvent& event) override;

 private:
  Ref<ParticleSystem> _particleSystem;
};

// A chosen tab ignores taps, without looking disabled.
class TabBtn : public Button {
 public:
  TabBtn() { greyWhenDisabled = false; }
  void Describe(Fields& fields) override;
  void SetChosen(bool chosen);

 private:
  Ref<Object> selected;
  Ref<Object> noSelected;
};

}  // namespace fh
