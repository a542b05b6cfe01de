/*
 * Lists the texts and controls that can be seen on the screen, and the problems found on the way.
 * InspectScreen updates the canvases, then an Inspector takes one list of the shown graphics in
 * drawing order. A graphic's place in that list decides what may cover it, since only later ones
 * can. Texts are gathered before buttons, because a button is labelled with the visible texts
 * inside it.
 */
#include "engine/ui/inspection.h"

#include <fmt/core.h>

#include "engine/core/screen.h"
#include "engine/math/geometry.h"
#include "engine/text/utf8.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"

namespace fh {
namespace {

// Alpha below this, with the inherited alpha multiplied in, counts as faded out.
constexpr float kFaintest = 0.1f;
// Behind anything this opaque, the player no longer reads.
constexpr float kVeil = 0.45f;
constexpr float kTolerancePixels = 1.5f;

Rect ScreenRect() { return Rect::Between({}, Screen::Size()); }

// True if any one side is over by more than the tolerance: 1 pixel passes, 2 do not.
bool SticksOut(const Rect& inner, const Rect& outer) {
  return glm::any(glm::lessThan(inner.Min(), outer.Min() - kTolerancePixels)) ||
         glm::any(glm::greaterThan(inner.Max(), outer.Max() + kTolerancePixels));
}

Rect InkOnScreen(const Text& text) {
  const Rect ink = text.InkRect();
  const Bounds box =
      Bounds{Vec3(ink.Min(), 0), Vec3(ink.Max(), 0)}.Transformed(text.GetObject().WorldMatrix());
  return Rect::Between(box.min, box.max);
}

// The box round a turned text says little about where its letters are.
bool IsUpright(const Text& text) { return AngleBetween(text.GetObject().Right(), kRight) < 2; }

// A layout that had too little room has pushed it out of one of the containers that it lies in.
bool IsPushedOut(const Text& text) {
  // Climbs for as long as each parent is a layout that places the object. An offset or a scale of
  // its own ends the climb, since the layout alone no longer decides where the text is.
  for (const Object* object = &text.GetObject(); object->Parent() != nullptr; object = object->Parent()) {
    const RectTransform* rect = RectTransform::Of(object);
    const LayoutGroup* layout = object->Parent()->Get<LayoutGroup>();
    if (layout == nullptr || rect->IgnoresLayout()) return false;
    const bool is_moved = glm::length(rect->AnchoredPosition()) > 1 || object->LocalScale() != Vec3(1);
    if (is_moved) return false;
    if (SticksOut(InkOnScreen(text), layout->GetRectTransform().WorldRect())) return true;
  }
  return false;
}

// The edges that may not cut it: a list may, along the way that it scrolls.
Rect AllowedArea(const ShownGraphic& shown) {
  Rect area = ScreenRect().Intersection(shown.inherited.clip.value_or(ScreenRect()));
  constexpr float kEndless = 1e6f;
  for (const Object* object = &shown.graphic->GetObject(); object != nullptr; object = object->Parent()) {
    const ScrollView* list = object->Get<ScrollView>();
    if (list == nullptr) continue;
    // A horizontal list moves its left and right limits out of reach, so only the top and bottom
    // can still cut the text. This lifts the screen's edges along that way too.
    const Vec2 along = list->horizontal ? Vec2(kEndless, 0) : Vec2(0, kEndless);
    area = Rect::Between(area.Min() - along, area.Max() + along);
  }
  return area;
}

// The word must not touch other letters: "play" is found in "play now" but not in "display". At
// the start of the text, at - 1 wraps round to a huge index, which is_letter turns down by its
// size check.
bool HoldsWord(std::string_view text, std::string_view word) {
  const auto is_letter = [&](std::size_t at) {
    return at < text.size() && std::isalpha(static_cast<unsigned char>(text[at])) != 0;
  };
  const std::size_t at = text.find(word);
  return at != text.npos && !is_letter(at - 1) && !is_letter(at + word.size());
}

class Inspector {
 public:
  // Can be called once for each Inspector, as it moves the report out.
  ScreenReport Inspect() {
    for (std::size_t place = 0; place < shown_.size(); ++place) {
      if (const auto* text = dynamic_cast<const Text*>(shown_[place].graphic)) AddText(*text, place);
    }
    for (std::size_t place = 0; place < shown_.size(); ++place) AddButton(place);
    return std::move(report_);
  }

 private:
  struct SeenText {
    const Text* text;
    std::size_t place;
    Rect area;
  };

  Rect Unclipped(const Rect& area, std::size_t place) const {
    return area.Intersection(shown_[place].inherited.clip.value_or(area));
  }

  // By something drawn later that is not a part of `owner`.
  bool IsCovered(Vec2 point, std::size_t place, const Object& owner) const {
    // An image hides the point only if its opacity times its group's alpha reaches the veil: 0.6
    // in a group at 0.5 gives 0.3, and what lies behind still counts as readable. Images inside
    // the owner are passed over, so that a button's own background does not hide it.
    return std::any_of(shown_.begin() + place + 1, shown_.end(), [&](const ShownGraphic& later) {
      const auto* image = dynamic_cast<const Image*>(later.graphic);
      return image != nullptr && image->Opacity() * later.inherited.alpha >= kVeil &&
             (!later.inherited.clip || later.inherited.clip->Contains(point)) &&
             image->GetRectTransform().ContainsScreenPoint(point) && !image->GetObject().IsWithin(owner);
    });
  }

  void Complain(const Component& culprit, std::string_view problem) {
    report_.problems.push_back(fmt::format("{}: {}", culprit.GetObject().Path(), problem));
  }

  void AddText(const Text& text, std::size_t place) {
    if (text.Alpha() * shown_[place].inherited.alpha < kFaintest || IsBlank(text.GetText())) return;
    const Rect area = Unclipped(InkOnScreen(text), place).Intersection(ScreenRect());
    // Cover is tested at the middle of the part that is left after clipping, not of the whole
    // text.
    if (area.IsEmpty() || IsCovered(area.Center(), place, text.GetObject())) return;
    report_.texts.push_back({text.GetObject().Path(), text.GetText(), true, text.GetObject()});
    CheckContent(text);
    // This takes the whole ink again, because the area above is already cut and could never stick
    // out.
    if (!text.CurrentFit().fits || IsPushedOut(text) ||
        SticksOut(InkOnScreen(text), AllowedArea(shown_[place]))) {
      Complain(text, fmt::format("the text '{}' is clipped", text.GetText()));
    }
    // The text is compared before it joins the list, so it never meets itself and each pair is
    // looked at once.
    if (IsUpright(text)) CheckOverlaps(text, area);
    texts_.push_back({&text, place, area});
  }

  void CheckContent(const Text& text) {
    // The missing keys are not tied to a text, so one is reported here only if this text shows it
    // as a word.
    for (const std::string& key : Localization::MissingKeys()) {
      if (HoldsWord(text.GetText(), key)) Complain(text, fmt::format("the key '{}' is missing", key));
    }
    for (const Paragraph::Character& character : text.GetParagraph().Characters()) {
      if (!character.glyph.IsMissing()) continue;
      Complain(text, fmt::format("the glyph U+{:04X} is missing", static_cast<unsigned>(character.code)));
    }
  }

  void CheckOverlaps(const Text& text, const Rect& area) {
    for (const SeenText& earlier : texts_) {
      const Rect shared = area.Intersection(earlier.area);
      // Both sides of the shared area must exceed the tolerance: a strip of 200 by 1 is mere
      // touching.
      if (std::min(shared.width, shared.height) <= kTolerancePixels || !IsUpright(*earlier.text)) continue;
      // If something drawn later, such as a panel, hides the earlier text at this spot, the two do
      // not clash.
      if (IsCovered(shared.Center(), earlier.place, earlier.text->GetObject())) continue;
      Complain(text, fmt::format("the text '{}' overlaps '{}' of {}", text.GetText(), earlier.text->GetText(),
                                 earlier.text->GetObject().Path()));
    }
  }

  // A control is found through the first graphic that takes presses for it.
  void AddButton(std::size_t place) {
    const auto& [graphic, inherited] = shown_[place];
    if (!graphic->IsRaycastTarget() || inherited.alpha < kFaintest) return;
    const Selectable* control = graphic->GetObject().GetInParent<Selectable>();
    if (control == nullptr || !control->IsEnabled() || !control->TakesPress()) return;
    if (std::ranges::count(controls_, control) > 0) return;
    // Noted before the checks below, so a control gets a single try, through this graphic.
    controls_.push_back(control);

    const Object& object = control->GetObject();
    const Rect whole = control->GetRectTransform().WorldRect();
    const Rect area = Unclipped(whole, place);
    if (area.IsEmpty()) return;
    // The middle of a button may lie off the screen, so it is moved to the nearest point a pixel
    // inside: on a screen 800 wide, 830 becomes 799. Cover is then tested where the player could
    // press.
    const Vec2 nearest = glm::clamp(area.Center(), Vec2(1), Screen::Size() - 1.f);
    if (IsCovered(nearest, place, object)) return;
    if (SticksOut(whole, AllowedArea(shown_[place]))) Complain(*control, "the button is off screen");

    ScreenItem button{object.Path(), {}, control->IsInteractable(), control->GetObject()};
    for (const SeenText& seen : texts_) {
      // Only texts that passed AddText are here, so a hidden label adds nothing to the button's
      // text.
      if (!seen.text->GetObject().IsWithin(object)) continue;
      if (!button.text.empty()) button.text += ' ';
      button.text += seen.text->GetText();
    }
    report_.buttons.push_back(std::move(button));
  }

  // Filled when the Inspector is constructed, and fixed from then on, so that places stay valid as
  // indices.
  const std::vector<ShownGraphic> shown_ = Canvas::ScreenGraphics();
  std::vector<SeenText> texts_;
  std::vector<const Selectable*> controls_;
  ScreenReport report_;
};

}  // namespace

ScreenReport InspectScreen() {
  // Must come before the Inspector is constructed, as that already reads the canvases' graphics.
  Canvas::UpdateAll();
  return Inspector().Inspect();
}

}  // namespace fh
