// A Sprite is what an Image shows. It never changes, is cheap to copy, and is sharp at any size. A template
// writes one of:
//
//   "🏀"                                          an emoji
//   { box = { color = ..., radius = 20 } }        a BoxStyle: the one kind that stretches to any rectangle
//   { points = { { 0, 50 }, ... }, ink = { } }    a polygon in an InkStyle, in a square from -50 to 50
//   { text = "VS", ink = { } }                    letters, as large as fit such a square
//   { model = ..., angles = { 30, 228, 0 }, zoom = 1 }    a 3D object: its description, or its template's
//   name { size = { 100, 100 }, { sprite, at = { 0, 10 }, size = 60, rot = 15, color = ... }, ... }    layers
//
// All but a box keep their proportions, centred in the rectangle.
#pragma once

#include <memory>
#include <string_view>

#include "engine/objects/fields.h"

namespace fh {

class Painter;

class Sprite {
 public:
  class Art;

  // Paints a plain white rectangle.
  Sprite() = default;
  // These throw ValueError, also for an emoji that the font lacks.
  static Sprite Emoji(std::string_view emoji);
  static Sprite FromDescription(const Value& description);

  explicit operator bool() const { return art_ != nullptr; }
  // Sprites read from one Lua table are equal.
  bool operator==(const Sprite&) const = default;

  void Paint(Painter& painter, const Rect& rect) const;
  // How well it hides what lies behind its rectangle, from 0 to 1. Only a box counts as hiding anything.
  float Opacity() const;

 private:
  explicit Sprite(std::shared_ptr<const Art> art) : art_(std::move(art)) {}

  std::shared_ptr<const Art> art_;
};

template <>
struct FieldCodec<Sprite> {
  static void Read(const Value& value, Sprite& field, Binder&) { field = Sprite::FromDescription(value); }
};

}  // namespace fh
