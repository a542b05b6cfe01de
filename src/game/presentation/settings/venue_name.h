// The venue's name in the venue: the labels that show it, and the board that is tapped to change it.
#pragma once

#include "framework/events/event_component.h"
#include "game/presentation/taps/base_click_eventer.h"

namespace fh {

class Text;

class RefreshNameEventArgs final : public GameEventArgs {
 public:
  static Pooled<RefreshNameEventArgs> Create() { return ReferencePool::Acquire<RefreshNameEventArgs>(); }
};

// While enabled, keeps a label at the name, exactly as it was typed.
class NameViewer final : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

  void RefreshName();

 private:
  Ref<Text> nameText;
};

class RenameClickEventer final : public BaseClickEventer {
 public:
  void OnClick() override;
};

}  // namespace fh
