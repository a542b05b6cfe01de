// A Dropdown shows one of its options in `captionText`. A tap opens `list`, which should be a layer of its
// own, with a copy of `item` for each option; choosing one, or pressing anywhere else, closes it.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/controls/button.h"

namespace fh {

class Text;

class Dropdown final : public Selectable {
 public:
  void Describe(Fields& fields) override;

  // The index of the chosen option. A change calls `onValueChanged` with it.
  int GetValue() const { return value; }
  void SetValue(int index);

  void OnEnable() override;
  void OnPointerClick(const PointerEvent&) override;
  void Update() override;

 private:
  void ShowOption(Text& label, int index) const;
  void Open();

  std::vector<std::string> options;
  int value = 0;
  Ref<Text> captionText;
  Ref<Object> list;
  // Inside the list, with a Text at or below it.
  Ref<Button> item;
  Callback onValueChanged;

  std::vector<Ref<Object>> rows_;
};

}  // namespace fh
