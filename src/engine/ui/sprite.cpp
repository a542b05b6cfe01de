/*
 * Turns a template's description into an Art, which copies of a Sprite share, and forwards
 * painting to it. A string becomes an EmojiArt, while a table goes through ReadArt, which picks
 * the class by the key it finds. All but BoxArt derive from FittedArt, which sets up the scale and
 * then calls PaintCentered(). LayeredArt holds sprites of its own, so descriptions nest.
 */
#include "engine/ui/sprite.h"

#include <fmt/core.h>

#include "engine/drawing/model_picture.h"
#include "engine/drawing/texture.h"
#include "engine/templates/object_builder.h"
#include "engine/templates/templates.h"
#include "engine/text/paragraph.h"
#include "engine/ui/painting/painter.h"

namespace fh {

class Sprite::Art {
 public:
  virtual ~Art() = default;
  virtual void Paint(Painter& painter, const Rect& rect) const = 0;
  // Zero promises nothing, so a kind that may leave part of its rectangle bare keeps this answer.
  virtual float Opacity() const { return 0; }
};

namespace {

// The side of the square round the origin that art is drawn in, unless layers give another size.
constexpr float kSquare = 100;

Rect Centered(Vec2 size) { return Rect::Between(-size / 2.f, size / 2.f); }

// A misspelt field of a style is an error, as anywhere in a template.
template <class Style>
Style ReadStyle(const Value& description) {
  struct Strict final : Binder {
    bool IsStrict() const override { return true; }
  } binder;
  Style style;
  // Without a description the style keeps its own defaults.
  if (!description.IsNull()) FieldCodec<Style>::Read(description, style, binder);
  return style;
}

class BoxArt final : public Sprite::Art {
 public:
  explicit BoxArt(const Value& description) : style_(ReadStyle<BoxStyle>(description["box"])) {
    description.AllowOnly({"box"});
  }
  void Paint(Painter& painter, const Rect& rect) const override { painter.Box(rect, style_); }
  float Opacity() const override {
    // A hollow or soft box lets things show through, so it counts as hiding nothing. Otherwise the
    // weaker of its two alphas decides: 1 and 0.4 give 0.4.
    return style_.hollow || style_.softness > 0 ? 0 : std::min(style_.color.a, style_.Bottom().a);
  }

 private:
  BoxStyle style_;
};

// Drawn round the origin in units of its own, and scaled to fit.
class FittedArt : public Sprite::Art {
 public:
  void Paint(Painter& painter, const Rect& rect) const final {
    const Painter::Scope scope(painter);
    // The smaller ratio wins, so nothing spills over. Art of 100 by 100 in a rectangle of 200 by
    // 50 is scaled by min(2, 0.5) = 0.5 and comes out 50 by 50, in the middle.
    painter.Transform(rect.Center(), 0, Vec2(std::min(rect.width / size_.x, rect.height / size_.y)));
    PaintCentered(painter);
  }

 protected:
  virtual void PaintCentered(Painter& painter) const = 0;

  Vec2 size_{kSquare};
};

class EmojiArt final : public FittedArt {
 public:
  explicit EmojiArt(std::string_view emoji) {
    const Paragraph paragraph(emoji, FontWeight::Normal, TextLanguage::English);
    // Text of no character or of several skips the search and leaves the glyph as it was made, so
    // it ends in the same error as an emoji that is not found.
    if (paragraph.Characters().size() == 1) glyph_ = Fonts::FindEmoji(paragraph.Characters().front().code);
    if (glyph_.IsMissing()) throw ValueError(fmt::format("'{}' is not one single emoji", emoji));
  }

 private:
  void PaintCentered(Painter& painter) const override { painter.Emoji(Centered(size_), glyph_); }

  Glyph glyph_;
};

class PolygonArt final : public FittedArt {
 public:
  explicit PolygonArt(const Value& description) : style_(ReadStyle<InkStyle>(description["ink"])) {
    description.AllowOnly({"points", "ink"});
    ReadValue(description["points"], points_);
  }

 private:
  void PaintCentered(Painter& painter) const override { painter.Polygon(points_, style_); }

  InkStyle style_;
  std::vector<Vec2> points_;
};

class LettersArt final : public FittedArt {
 public:
  explicit LettersArt(const Value& description) : style_(ReadStyle<InkStyle>(description["ink"])) {
    description.AllowOnly({"text", "ink"});
    const Paragraph paragraph(description["text"].AsString(), FontWeight::Heavy, TextLanguage::English);
    const float width = paragraph.Wrap().width;
    // The width is in ems, so text 2.5 ems wide gets an em of 40 and fills the square from -50 to
    // 50. The lower limit of 1 keeps narrow or empty text from growing past an em of 100: a letter
    // 0.6 wide spans -30 to 30.
    em_ = kSquare / std::max(width, 1.f);
    Vec2 pen = Vec2(-width / 2, -Paragraph::kBaselineDrop) * em_;
    for (const Paragraph::Character& character : paragraph.Characters()) {
      glyphs_.push_back({character.glyph, pen});
      pen.x += character.advance * em_;
    }
  }

 private:
  void PaintCentered(Painter& painter) const override { painter.Glyphs(glyphs_, em_, style_); }

  InkStyle style_;
  float em_;
  std::vector<PlacedGlyph> glyphs_;
};

// The model is built and drawn only when it is first seen, and again if it is then shown much larger.
class ModelArt final : public FittedArt {
 public:
  explicit ModelArt(const Value& description) : model_(description["model"]) {
    description.AllowOnly({"model", "angles", "zoom"});
    view_.angles = ValueOr(description["angles"], view_.angles);
    view_.zoom = ValueOr(description["zoom"], view_.zoom);
  }

 private:
  static constexpr int kSmallest = 128;
  static constexpr int kLargest = 512;

  void PaintCentered(Painter& painter) const override {
    // Sides double from the smallest until they cover the pixels on screen, or reach the largest.
    // At 3 pixels per unit 300 are needed, so 128 goes to 256 and then 512.
    int side = kSmallest;
    while (side < kLargest && side < kSquare * painter.PixelsPerUnit()) side *= 2;
    // Each side is drawn once and kept, for all copies of the sprite, as they share this art. A
    // new entry is null until Draw() returns, so if that throws, the next paint tries again.
    std::shared_ptr<RenderTexture>& picture = pictures_[side];
    if (!picture) picture = Draw(side);
    painter.Picture(Centered(size_), *picture);
  }

  std::shared_ptr<RenderTexture> Draw(int side) const {
    // A string names a template, whose prototype is drawn as it is. Anything else is built here
    // once, and the same object serves the later, larger pictures.
    if (!built_ && !model_.IsString()) built_ = BuildObjects(model_, "Model");
    PictureView view = view_;
    view.width = view.height = side;
    return DrawModelPicture(built_ ? *built_ : Templates::Prototype(model_.AsString()), view);
  }

  Value model_;
  PictureView view_;
  mutable Ref<Object> built_;
  mutable std::map<int, std::shared_ptr<RenderTexture>> pictures_;
};

class LayeredArt final : public FittedArt {
 public:
  explicit LayeredArt(const Value& description) {
    description.AllowOnly({"size"});
    // Read before the layers, since it is the size of any layer that gives none.
    size_ = ValueOr(description["size"], size_);
    for (const Value& layer : description.Items()) {
      layer.AllowOnly({"at", "size", "rot", "color"});
      // A layer holds exactly one sprite, which may itself be made of layers.
      layers_.push_back({Sprite::FromDescription(ExactItems(layer, 1)[0]), ValueOr(layer["at"], Vec2(0)),
                         ValueOr(layer["size"], size_), ValueOr(layer["rot"], 0.f),
                         ValueOr(layer["color"], Color())});
    }
  }

 private:
  struct Layer {
    Sprite sprite;
    Vec2 at, size;
    float degrees;
    Color tint;
  };

  void PaintCentered(Painter& painter) const override {
    // Painted in the order written, so later layers lie over earlier ones. Each has a scope of its
    // own, so that its transform and tint do not carry over to the next.
    for (const Layer& layer : layers_) {
      const Painter::Scope scope(painter);
      painter.Transform(layer.at, layer.degrees, Vec2(1));
      painter.Tint(layer.tint);
      layer.sprite.Paint(painter, Centered(layer.size));
    }
  }

  std::vector<Layer> layers_;
};

std::shared_ptr<const Sprite::Art> ReadArt(const Value& description) {
  if (!description["box"].IsNull()) return std::make_shared<BoxArt>(description);
  if (!description["points"].IsNull()) return std::make_shared<PolygonArt>(description);
  if (!description["text"].IsNull()) return std::make_shared<LettersArt>(description);
  if (!description["model"].IsNull()) return std::make_shared<ModelArt>(description);
  // Layers have no key of their own to look for, so they must come last, as what remains.
  return std::make_shared<LayeredArt>(description);
}

}  // namespace

Sprite Sprite::Emoji(std::string_view emoji) { return Sprite(std::make_shared<EmojiArt>(emoji)); }

Sprite Sprite::FromDescription(const Value& description) {
  // Equality compares the pointers to the art. An emoji gets new art at each call, so two sprites
  // made from the same emoji are not equal, though copies of one are.
  return description.IsString() ? Emoji(description.AsString())
                                : Sprite(description.Built<const Art>(ReadArt));
}

void Sprite::Paint(Painter& painter, const Rect& rect) const {
  if (art_) {
    art_->Paint(painter, rect);
  } else {
    // With no art the whole rectangle is filled, which is why Opacity() then answers 1.
    painter.Fill(rect);
  }
}

float Sprite::Opacity() const { return art_ ? art_->Opacity() : 1; }

}  // namespace fh
