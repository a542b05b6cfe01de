// A Text shows a literal, exactly as given, or the text of a localization key, which follows the language. It
// measures itself for layouts, and where room is short it wraps and then shrinks, as far as it is allowed to.
//
//   { "Text", key = "Upgrade", size = 32, minSize = 20, wrap = true, maxLines = 2, align = "start",
//     weight = "heavy", ink = { color = "#ffffff", outline = 3, outlineColor = "#203060", lip = 2 } }
#pragma once

#include <string>

#include "engine/text/paragraph.h"
#include "engine/ui/graphic.h"
#include "engine/ui/painting/styles.h"

namespace fh {

class Text : public Graphic {
 public:
  // How the text lies in its rectangle as that is now.
  struct Fit {
    float fontSize;
    Paragraph::Lines lines;
    // False when even the smallest size is too large.
    bool fits;
  };

  Text() { raycastTarget = false; }

  void Describe(Fields& fields) override;

  // What is shown.
  const std::string& GetText() const { return Content().shown; }
  // Forgets the key.
  void SetText(std::string_view literal);
  const std::string& Key() const { return key; }
  void SetKey(std::string_view localization_key);
  // Draws only the first so many, each where it stands in the whole text. None draws all.
  void SetVisibleCharacters(std::optional<int> count) { visible_characters_ = count; }

  const Paragraph& GetParagraph() const { return Content().paragraph; }
  const Fit& CurrentFit() const;
  // The box round the letters in the object's own space. A caret belongs on its right edge.
  Rect InkRect() const;

  Extent MeasureWidth() override;
  Extent MeasureHeight(float width) override;
  void Paint(Painter& painter, const Rect& rect) override;
  // A class that overrides this calls it too.
  void OnCreate() override;

 private:
  struct Shaped {
    TextLanguage language;
    std::string shown;
    Paragraph paragraph;
  };

  const Shaped& Content() const;
  void Changed();
  float SmallestSize() const { return std::min(minSize.value_or(size), size); }
  Fit FitInto(Vec2 room) const;
  Rect BlockIn(const Rect& rect) const;

  std::string text;
  std::string key;
  float size = 28;
  // Best fit: with this, the text takes the largest size from `size` down to here at which all of it fits.
  std::optional<float> minSize;
  bool wrap = false;
  std::optional<int> maxLines;
  Align align = Align::Center;
  Align verticalAlign = Align::Center;
  FontWeight weight = FontWeight::Normal;
  // The graphic's colour multiplies it.
  InkStyle ink;

  std::optional<int> visible_characters_;
  mutable std::optional<Shaped> shaped_;
  mutable std::optional<Fit> fit_;
  mutable Vec2 fitted_room_{0};
};

}  // namespace fh
