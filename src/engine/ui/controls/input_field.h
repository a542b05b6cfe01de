// An InputField is one line of typed text, shown in `textComponent` exactly as typed. It takes the keyboard
// when it appears or is tapped, one field at a time. Typing is at the end; control characters are dropped,
// and the text never has more than `characterLimit` characters.
#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/ui/controls/selectable.h"

namespace fh {

class Text;

class InputField final : public Selectable {
 public:
  InputField() { transition = Transition::None; }
  void Describe(Fields& fields) override;

  const std::string& GetText() const { return text; }
  void SetText(std::string_view wanted);
  bool HasFocus() const;
  void Focus();

  void OnEnable() override;
  void OnDisable() override;
  void OnPointerClick(const PointerEvent&) override { Focus(); }
  void Update() override;
  void LateUpdate() override;

 private:
  std::string text;
  int characterLimit = 32;
  Ref<Text> textComponent;
  // Shown while the text is empty.
  Ref<Object> placeholder;
  // Blinks after the last letter.
  Ref<RectTransform> caret;
  // For the Enter key.
  Callback onSubmit;

  double edited_at_ = 0;
};

}  // namespace fh
