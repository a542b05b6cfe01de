/*
 * Keeps a chosen index, its caption and a pop-up list in step. SetValue is the one way to change
 * the choice: it limits the index, writes the caption and reports a change. Opening the list
 * rebuilds its rows from the options, and each row's click closes the list and leads back to
 * SetValue.
 */
#include "engine/ui/controls/dropdown.h"

#include <utility>

#include "engine/input/input.h"
#include "engine/text/localization.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"

namespace fh {

void Dropdown::Describe(Fields& fields) {
  Selectable::Describe(fields);
  FIELD(options);
  FIELD(value);
  FIELD(captionText);
  FIELD(list);
  FIELD(item);
  FIELD(onValueChanged);
}

void Dropdown::SetValue(int index) {
  // With three options, 7 becomes 2. With none, the upper limit is -1 and the outer max lifts the
  // result to 0, so the order of min and max matters.
  const int allowed = std::max(std::min(index, static_cast<int>(options.size()) - 1), 0);
  // Written even when the index stays the same, since OnEnable relies on it to fill in the
  // caption.
  ShowOption(*captionText, allowed);
  if (std::exchange(value, allowed) != allowed) onValueChanged(value);
}

void Dropdown::OnEnable() {
  Selectable::OnEnable();
  list->SetActive(false);
  SetValue(value);
}

void Dropdown::OnPointerClick(const PointerEvent&) {
  if (list->IsActiveSelf()) {
    list->SetActive(false);
  } else if (IsInteractable()) {
    Open();
  }
}

void Dropdown::Update() {
  for (const Touch& touch : Input::Touches()) {
    if (touch.phase != TouchPhase::Began || !list->IsActiveSelf()) continue;
    const Object* hit = EventSystem::GraphicAt(touch.position);
    // A press on the dropdown itself is left to OnPointerClick. Closing the list here would make
    // the click that follows open it again.
    if (hit == nullptr || !(hit->IsWithin(GetObject()) || hit->IsWithin(*list))) list->SetActive(false);
  }
}

void Dropdown::ShowOption(Text& label, int index) const {
  const std::string option = options.empty() ? "" : options[index];
  if (Localization::HasKey(option)) {
    label.SetKey(option);
  } else {
    label.SetText(option);
  }
}

void Dropdown::Open() {
  // Rows of the last opening go first, so reopening does not pile up copies.
  for (const Ref<Object>& row : std::exchange(rows_, {})) row->Destroy();
  Object& pattern = item->GetObject();
  pattern.SetActive(false);
  for (int index = 0; index < static_cast<int>(options.size()); ++index) {
    Object& row = pattern.Clone(pattern.Parent());
    rows_.emplace_back(row);
    row.SetName(options[index]);
    if (Text* label = row.GetInChildren<Text>()) ShowOption(*label, index);
    // `index` is captured by value, as the loop variable is gone by the time of a click.
    row.Require<Button>().Clicked().Subscribe(this, [this, index] {
      list->SetActive(false);
      SetValue(index);
    });
    row.SetActive(true);
  }
  list->SetActive(true);
}

}  // namespace fh
