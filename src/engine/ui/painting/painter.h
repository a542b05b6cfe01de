// A Painter turns what graphics ask for into clipped, tinted triangles with smooth edges, in few batches. It
// needs no GL context. Lengths are in the units of the graphic being painted, Y up.
#pragma once

#include <span>
#include <vector>

#include "engine/text/fonts.h"
#include "engine/ui/painting/styles.h"

namespace fh {

class GlyphTextures;
class PaintBatches;
class Texture;
enum class PaintKind;
struct MeshData;

struct Corner {
  Vec2 position;
  Color color;
};

struct PlacedGlyph {
  Glyph glyph;
  // The pen, on the baseline.
  Vec2 position;
};

class Painter {
 public:
  // Whatever is changed while one of these lives is put back when it ends.
  class Scope;

  // `pixels_per_unit` is how large one unit of the batches comes out on screen.
  Painter(PaintBatches& batches, GlyphTextures& glyphs, float pixels_per_unit);

  // Each adds to what is already in force.
  void Transform(const Mat4& matrix);
  void Transform(Vec2 offset, float degrees, Vec2 scale);
  void Tint(Color color) { state_.tint = state_.tint * color; }
  void Grey() { state_.isGrey = true; }
  void Clip(const Rect& rect);
  // Keeps what lies to the left of the line, looking along it.
  void ClipLeftOf(Vec2 from, Vec2 to);

  void Fill(const Rect& rect, Color color = {});
  void Box(const Rect& rect, const BoxStyle& style);
  // With round ends.
  void Line(Vec2 from, Vec2 to, float width, Color color = {});
  // Every corner must be in sight of the mean of them all, as in a star or anything convex.
  void Polygon(std::span<const Corner> corners);
  void Polygon(std::span<const Vec2> points, const InkStyle& style);
  // Positions, colours and triangles as they are, with hard edges.
  void Triangles(const MeshData& triangles);
  void Glyphs(std::span<const PlacedGlyph> glyphs, float em, const InkStyle& style);
  void Emoji(const Rect& rect, Glyph emoji);
  // The texture is premultiplied, and must last until the batches are drawn.
  void Picture(const Rect& rect, const Texture& texture, const Rect& uv = {0, 0, 1, 1}, Color color = {});

  float PixelsPerUnit() const;

 private:
  struct State {
    glm::mat2 axes{1};
    Vec2 origin{0};
    Color tint;
    bool isGrey = false;
  };
  struct Vertex {
    Vec2 position;
    Vec2 uv;
    Vec4 color;
  };

  Vec2 Placed(Vec2 point) const { return state_.axes * point + state_.origin; }
  Vec4 Shaded(Color color) const;
  // Null when all of the area is clipped away.
  MeshData* BatchFor(PaintKind kind, const Texture* texture, const Rect& area);
  void AddConvex(MeshData& mesh, std::initializer_list<Vertex> vertices);
  void AddQuad(MeshData& mesh, const Rect& rect, const Rect& uv, Vec4 bottom, Vec4 top);
  void Shape(const Rect& rect, const BoxStyle& style, bool is_middle_hidden);
  void Letters(std::span<const PlacedGlyph> glyphs, float em, float spread, Vec2 offset, Color bottom,
               Color top);

  PaintBatches& batches_;
  GlyphTextures& glyphs_;
  float pixels_per_unit_;
  State state_;
  // Half planes in the batches' space: what is kept has dot(xy, point) + z >= 0.
  std::vector<Vec3> clips_;
  std::vector<Vertex> polygon_;
  std::vector<Vertex> clipped_;
};

class Painter::Scope {
 public:
  explicit Scope(Painter& painter)
      : painter_(painter), state_(painter.state_), clips_(painter.clips_.size()) {}
  Scope(const Scope&) = delete;
  ~Scope() {
    painter_.state_ = state_;
    painter_.clips_.resize(clips_);
  }

 private:
  Painter& painter_;
  State state_;
  std::size_t clips_;
};

}  // namespace fh
