// The forms' labels. Every Text already shows the current language's font.
#pragma once

#include "engine/ui/text.h"

namespace fh {

inline namespace TextExtends {

inline void SetText(const Ref<Text>& label, std::string_view text) { label->SetText(text); }

}  // namespace TextExtends

// Goes back to the text of its key, if it has one, whenever it is enabled.
class UText : public Text {
 public:
  void Describe(Fields& fields) override {
    Text::Describe(fields);
    FIELD(m_LocalizationKey);
  }

  void OnEnable() override {
    Text::OnEnable();
    if (!m_LocalizationKey.empty()) SetKey(m_LocalizationKey);
  }

 private:
  std::string m_LocalizationKey;
};

// A text with a `minSize`, which takes the largest size at which every character shows.
class ShrinkText : public Text {
 public:
  int VisibleLines() const { return static_cast<int>(CurrentFit().lines.lines.size()); }
};

}  // namespace fh
