/*
 * Shapes a string into a Paragraph, measures it for layouts, and finds the font size and line
 * breaks to paint it with. Two caches are filled on demand: Content() keeps the shaped text, and
 * CurrentFit() keeps its fit in the present rectangle. Changed() drops both and has the layout
 * redone. A Paragraph measures in ems, so its lengths are multiplied by a font size to give units.
 */
#include "engine/ui/text.h"

#include "engine/ui/painting/painter.h"

namespace fh {
namespace {

// In units: less than this is rounding, and no reason to shrink.
constexpr float kTolerance = 0.5f;

// How much of the spare room comes before the text.
float ShareBefore(Align align) { return align == Align::Start ? 0 : align == Align::End ? 1 : 0.5f; }

}  // namespace

void Text::Describe(Fields& fields) {
  Graphic::Describe(fields);
  FIELD(text);
  FIELD(key);
  FIELD(size);
  FIELD(minSize);
  FIELD(wrap);
  FIELD(maxLines);
  FIELD(align);
  FIELD(verticalAlign);
  FIELD(weight);
  FIELD(ink);
}

void Text::OnCreate() {
  // A literal is shaped again too, because its Paragraph also depends on the language.
  Localization::LanguageChanged().Subscribe(this, [this] { Changed(); });
}

void Text::SetText(std::string_view literal) {
  if (key.empty() && text == literal) return;
  // Copied before the key is cleared and the caches are dropped, so the argument may be a view of
  // Key() or GetText(). The key has to go, since Content() prefers it to the literal.
  text = literal;
  key.clear();
  Changed();
}

void Text::SetKey(std::string_view localization_key) {
  if (text.empty() && key == localization_key) return;
  key = localization_key;
  text.clear();
  Changed();
}

void Text::Changed() {
  fit_.reset();
  shaped_.reset();
  GetRectTransform().MarkLayoutDirty();
}

const Text::Shaped& Text::Content() const {
  const TextLanguage language = Localization::CurrentLanguage();
  if (!shaped_ || shaped_->language != language) {
    // The lines of a fit point into the characters of the old paragraph, so the fit must not
    // outlive it.
    fit_.reset();
    const std::string shown = key.empty() ? text : Localization::Translate(key);
    shaped_ = {language, shown, Paragraph(shown, weight, language)};
  }
  return *shaped_;
}

Extent Text::MeasureWidth() {
  const Paragraph& paragraph = GetParagraph();
  const float unbroken = paragraph.Wrap().width;
  const float least = wrap ? paragraph.LongestWord() : unbroken;
  // Say the text is 10 ems unbroken and its longest word 4, with size 30, minSize 20 and no
  // outline. Wrapping, it needs at least 80 and prefers 300.
  return {least * SmallestSize() + 2 * ink.outline, unbroken * size + 2 * ink.outline};
}

Extent Text::MeasureHeight(float width) {
  // One line keeps its height when it shrinks, so that nothing round it moves.
  if (!wrap) return Extent::Exactly(GetParagraph().Wrap().Height() * size);
  const Fit fit = FitInto({width, Paragraph::kUnlimited});
  // At least one line at full size, so a text that shrinks to a single line keeps that height.
  const float preferred = std::max(fit.lines.Height() * fit.fontSize, Paragraph::kLineHeight * size);
  const float least =
      GetParagraph().Wrap((width - 2 * ink.outline) / SmallestSize()).Height() * SmallestSize();
  return {std::min(least, preferred), preferred};
}

Text::Fit Text::FitInto(Vec2 room) const {
  room += Vec2(kTolerance - 2 * ink.outline, kTolerance);
  // Goes down a unit at a time and ends exactly on the smallest size: from 28 with a minSize of
  // 20.5 it tries 28, 27 and so on to 21, then 20.5. Without minSize the first try is final.
  for (float tried = size;; tried = std::max(tried - 1, SmallestSize())) {
    Paragraph::Lines lines = GetParagraph().Wrap(wrap ? room.x / tried : Paragraph::kUnlimited);
    const bool fits = lines.width * tried <= room.x + kTolerance && lines.Height() * tried <= room.y;
    const bool is_tidy = !lines.splitsWord && (!maxLines || std::ssize(lines.lines) <= *maxLines);
    // A split word or a line too many makes the text shrink further, but `fits` tells only of
    // width and height.
    if ((fits && is_tidy) || tried <= SmallestSize()) return {tried, std::move(lines), fits};
  }
}

const Text::Fit& Text::CurrentFit() const {
  // Must come first: after a change of language it drops the fit that is tested below.
  Content();
  const Vec2 room = GetRectTransform().Size();
  // The exchange stands on the left so that the new room is noted even when there is no fit to
  // return.
  if (std::exchange(fitted_room_, room) == room && fit_) return *fit_;
  fit_ = FitInto(room);
  if (wrap && align == Align::Center) fit_->lines = GetParagraph().WrapEvenly(fit_->lines.width);
  return *fit_;
}

Rect Text::BlockIn(const Rect& rect) const {
  const Fit& fit = CurrentFit();
  const Vec2 block = Vec2(fit.lines.width, fit.lines.Height()) * fit.fontSize;
  const Vec2 spare = rect.Size() - block - Vec2(2 * ink.outline, 0);
  return {rect.x + ink.outline + spare.x * ShareBefore(align),
          rect.y + spare.y * (1 - ShareBefore(verticalAlign)), block.x, block.y};
}

Rect Text::InkRect() const {
  const Rect block = BlockIn(GetRectTransform().LocalRect());
  const Vec2 leading(0, (Paragraph::kLineHeight - 1) / 2 * CurrentFit().fontSize);
  return Rect::Between(block.Min() + leading, block.Max() - leading);
}

void Text::Paint(Painter& painter, const Rect& rect) {
  const Fit& fit = CurrentFit();
  const float em = fit.fontSize;
  const Rect block = BlockIn(rect);
  InkStyle scaled = ink;
  // The outline and lip shrink with the letters: at size 32 shrunk to 24, an outline of 4 becomes
  // 3.
  scaled.outline *= em / size;
  scaled.lip *= em / size;

  const Paragraph::Character* first = GetParagraph().Characters().data();
  std::vector<PlacedGlyph> glyphs;
  Vec2 pen(0, block.Max().y - (Paragraph::kLineHeight / 2 + Paragraph::kBaselineDrop) * em);
  for (const Paragraph::Line& line : fit.lines.lines) {
    glyphs.clear();
    // Uses the width of the full line, even when only some characters are visible, so letters do
    // not shift as more appear.
    pen.x = block.x + (block.width - line.width * em) * ShareBefore(align);
    for (const Paragraph::Character& character : line.characters) {
      // The distance from the paragraph's first character is the index in the whole text, so the
      // limit runs on across lines.
      if (visible_characters_ && &character - first >= *visible_characters_) break;
      glyphs.push_back({character.glyph, pen});
      pen.x += character.advance * em;
    }
    painter.Glyphs(glyphs, em, scaled);
    pen.y -= Paragraph::kLineHeight * em;
  }
}

}  // namespace fh
