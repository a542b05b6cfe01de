/*
 * Edits one line of text from the frame's keystrokes and keeps a blinking caret at its end. Every
 * edit passes through SetText, which filters, shortens and shows the text. A single shared
 * reference says which field has the keyboard, so focusing one field takes it from another without
 * telling that one.
 */
#include "engine/ui/controls/input_field.h"

#include <cmath>

#include "engine/core/run_state.h"
#include "engine/input/input.h"
#include "engine/text/utf8.h"
#include "engine/time/time.h"
#include "engine/ui/text.h"

namespace fh {
namespace {

constexpr double kBlinkSeconds = 1;

RunState<Ref<InputField>> focused;

// Bytes of multi-byte UTF-8 characters are 0x80 or above, so dropping control bytes one at a time
// does not break a character.
bool IsControl(unsigned char byte) { return byte < ' ' || byte == 0x7f; }

}  // namespace

void InputField::Describe(Fields& fields) {
  Selectable::Describe(fields);
  FIELD(text);
  FIELD(characterLimit);
  FIELD(textComponent);
  OPTIONAL_FIELD(placeholder);
  OPTIONAL_FIELD(caret);
  FIELD(onSubmit);
}

void InputField::SetText(std::string_view wanted) {
  std::string line(wanted);
  std::erase_if(line, IsControl);
  text = FirstCharacters(line, characterLimit);
  textComponent->SetText(text);
  if (placeholder) placeholder->SetActive(text.empty());
  // Restarts the blink, so the caret is lit right after an edit.
  edited_at_ = Time::RealNow();
}

bool InputField::HasFocus() const { return *focused == this; }

void InputField::Focus() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  *focused = this;
  Input::SetWantsText(true);
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  // Puts the described text through the same filter and limit as typed text.
  SetText(text);
  Focus();
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  // A field that has already lost the focus must not switch off text input for the one that now
  // has it.
  if (!HasFocus()) return;
  *focused = nullptr;
  Input::SetWantsText(false);
}

void InputField::Update() {
  for (const Keystroke& stroke : Input::Keystrokes()) {
    // Tested for each stroke, because a submit handler may move the focus or disable the field
    // midway through the frame's keys.
    if (!HasFocus() || !IsInteractable()) return;
    if (stroke.key == Key::None) SetText(text + stroke.text);
    if (stroke.key == Key::Backspace && !text.empty())
      SetText(FirstCharacters(text, CharacterCount(text) - 1));
    if (stroke.key == Key::Enter) onSubmit();
  }
}

void InputField::LateUpdate() {
  if (!caret) return;
  // Lit for the first half of each second since the last edit: at 1.3 s the remainder 0.3 is lit,
  // at 1.7 s the remainder 0.7 is dark.
  const bool is_lit =
      HasFocus() && std::fmod(Time::RealNow() - edited_at_, kBlinkSeconds) < kBlinkSeconds / 2;
  caret->GetObject().SetActive(is_lit);
  if (!is_lit) return;
  // Brings the rectangles up to date before the caret is placed by them.
  RectTransform::UpdateLayouts();
  const Vec3 end{textComponent->InkRect().Max().x, textComponent->GetRectTransform().LocalRect().Center().y,
                 0};
  caret->GetObject().SetPosition(textComponent->GetObject().ToWorld(end));
}

}  // namespace fh
