/*
 * Turns boxes, polygons, letters and pictures into triangles in the batches' space. A painting
 * method gets its mesh from BatchFor, which gives null when the area is clipped away, and sends
 * convex pieces through AddConvex, which places them, cuts them at the clips and appends what is
 * left as a fan. Values shared by a whole shape follow through FillUp, before another shape joins
 * the mesh. Transform, tint and grey are kept in state_ and the half planes in clips_; a Scope
 * puts both back.
 */
#include "engine/ui/painting/painter.h"

#include "engine/ui/painting/glyph_textures.h"
#include "engine/ui/painting/outlines.h"
#include "engine/ui/painting/paint_batches.h"

namespace fh {
namespace {

// In pixels. The plain middle of a larger box is left to the cheapest shader.
constexpr float kLargeArea = 120 * 120;
// A rounded corner cuts this much of its radius off the diagonal.
constexpr float kCornerBite = 0.3f;
// The weights add up to 1, so white stays white and a grey keeps its brightness.
const Vec3 kLuminance{0.3f, 0.59f, 0.11f};

Rect Grown(const Rect& rect, Vec2 by) { return Rect::Between(rect.Min() - by, rect.Max() + by); }
Rect Grown(const Rect& rect, float by) { return Grown(rect, Vec2(by)); }
Rect Moved(const Rect& rect, Vec2 by) { return Rect::Between(rect.Min() + by, rect.Max() + by); }

// Counter-clockwise from the bottom left, with Y up. Clip relies on this order to have the inside
// on its left, and AddQuad to give the first two corners the bottom colour.
std::array<Vec2, 4> CornersOf(const Rect& rect) {
  return {rect.Min(), Vec2(rect.Max().x, rect.y), rect.Max(), Vec2(rect.x, rect.Max().y)};
}

// What of `outer` lies round `inner`.
std::array<Rect, 4> Frame(const Rect& outer, const Rect& inner) {
  // The strips below and above take the full width, the other two just the height between them.
  // None overlap, as a translucent colour would show twice there.
  return {Rect::Between(outer.Min(), {outer.Max().x, inner.y}),
          Rect::Between({outer.x, inner.Max().y}, outer.Max()),
          Rect::Between({outer.x, inner.y}, {inner.x, inner.Max().y}),
          Rect::Between({inner.Max().x, inner.y}, {outer.Max().x, inner.Max().y})};
}

// Positive on the kept side and zero on the line. The normal is not of unit length, so this is a
// distance only up to a factor; the callers need no more than its sign and ratios.
float Side(Vec3 clip, Vec2 point) { return glm::dot(Vec2(clip), point) + clip.z; }

// Gives the vertices added last a value that is the same for all of them.
template <class T>
void FillUp(const MeshData& mesh, std::vector<T>& stream, T value) {
  // Resizing writes just the entries past the old end, so vertices added earlier keep their
  // values. It must therefore run before a shape with another value adds to the same mesh.
  stream.resize(mesh.VertexCount(), value);
}

}  // namespace

Painter::Painter(PaintBatches& batches, GlyphTextures& glyphs, float pixels_per_unit)
    : batches_(batches), glyphs_(glyphs), pixels_per_unit_(pixels_per_unit) {}

void Painter::Transform(const Mat4& matrix) {
  // The origin goes first: the offset is measured in the old axes, which the next line replaces.
  state_.origin = Placed(matrix[3]);
  state_.axes *= glm::mat2(matrix);
}

void Painter::Transform(Vec2 offset, float degrees, Vec2 scale) {
  const Vec2 right(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
  state_.origin = Placed(offset);
  // The second axis is the first turned a quarter counter-clockwise: at 90 degrees they are (0, 1)
  // and (-1, 0), before scaling.
  state_.axes *= glm::mat2(right * scale.x, Vec2(-right.y, right.x) * scale.y);
}

void Painter::Clip(const Rect& rect) {
  const auto corners = CornersOf(rect);
  for (std::size_t i = 0; i < corners.size(); ++i) ClipLeftOf(corners[i], corners[(i + 1) % corners.size()]);
}

void Painter::ClipLeftOf(Vec2 from, Vec2 to) {
  // Mirrored axes swap left and right, so the sign turns the line round to keep the same side as
  // without the mirroring. Axes of determinant 0 give a clip of zeros, with which BatchFor drops
  // whatever is painted.
  const Vec2 along = (Placed(to) - Placed(from)) * glm::sign(glm::determinant(state_.axes));
  const Vec2 left(-along.y, along.x);
  clips_.emplace_back(left, -glm::dot(left, Placed(from)));
}

float Painter::PixelsPerUnit() const {
  constexpr float kLeast = 1e-4f;
  // The root of the area's scale is a mean of both axes: scales of 4 and 1 count as 2. The lower
  // limit keeps callers that divide by the result from dividing by zero.
  return std::max(pixels_per_unit_ * std::sqrt(std::abs(glm::determinant(state_.axes))), kLeast);
}

Vec4 Painter::Shaded(Color color) const {
  color = color * state_.tint;
  Vec3 rgb(color.r, color.g, color.b);
  if (state_.isGrey) rgb = Vec3(glm::dot(rgb, kLuminance));
  // Premultiplied: red at half opacity becomes (0.5, 0, 0, 0.5). Such colours can be blended along
  // an edge, down to full transparency, without a change of hue.
  return Vec4(rgb, 1) * color.a;
}

MeshData* Painter::BatchFor(PaintKind kind, const Texture* texture, const Rect& area) {
  std::array corners = CornersOf(area);
  for (Vec2& corner : corners) corner = Placed(corner);
  for (const Vec3 clip : clips_) {
    // Each half plane is tried on its own, so an area that several of them clip away only together
    // still gets a mesh; AddConvex then adds nothing to it.
    if (std::ranges::all_of(corners, [&](Vec2 corner) { return Side(clip, corner) <= 0; })) return nullptr;
  }
  return &batches_.For(kind, texture, BoundsOf(corners));
}

void Painter::AddConvex(MeshData& mesh, std::initializer_list<Vertex> vertices) {
  // The two polygons are members so that their memory is used again from call to call.
  polygon_ = vertices;
  for (Vertex& vertex : polygon_) vertex.position = Placed(vertex.position);
  for (const Vec3 clip : clips_) {
    clipped_.clear();
    for (std::size_t i = 0; i < polygon_.size(); ++i) {
      const Vertex &a = polygon_[i], &b = polygon_[(i + 1) % polygon_.size()];
      const float side_a = Side(clip, a.position), side_b = Side(clip, b.position);
      // Walks the edges from a to b: a corner on the kept side or on the line stays, and an edge
      // that changes sides adds the point where it crosses.
      if (side_a >= 0) clipped_.push_back(a);
      if ((side_a >= 0) == (side_b >= 0)) continue;
      // With sides of 3 and -1 the crossing is at 0.75 of the way. The divisor cannot be zero, as
      // one side is negative here and the other is not.
      const float t = side_a / (side_a - side_b);
      clipped_.push_back({Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)});
    }
    polygon_.swap(clipped_);
  }
  // Nothing is left, or no more than a point or a line.
  if (polygon_.size() < 3) return;
  const std::uint32_t first = mesh.VertexCount();
  for (const auto& [position, uv, color] : polygon_) {
    mesh.positions.emplace_back(position, 0);
    mesh.uv.push_back(uv);
    mesh.extras[0].push_back(color);
  }
  mesh.AddFan(first, mesh.VertexCount() - first);
}

void Painter::AddQuad(MeshData& mesh, const Rect& rect, const Rect& uv, Vec4 bottom, Vec4 top) {
  const auto at = CornersOf(rect), uvs = CornersOf(uv);
  AddConvex(mesh,
            {{at[0], uvs[0], bottom}, {at[1], uvs[1], bottom}, {at[2], uvs[2], top}, {at[3], uvs[3], top}});
}

void Painter::Fill(const Rect& rect, Color color) {
  if (rect.IsEmpty()) return;
  if (MeshData* mesh = BatchFor(PaintKind::Flat, nullptr, rect))
    AddQuad(*mesh, rect, {}, Shaded(color), Shaded(color));
}

void Painter::Box(const Rect& rect, const BoxStyle& style) {
  if (rect.IsEmpty()) return;
  const float largest_radius = std::min(rect.width, rect.height) / 2;
  const Vec2 radius = glm::min(style.radius, largest_radius);
  if (style.shadow > 0) {
    BoxStyle shadow{{style.shadowColor}, radius + style.shadow / 2};
    shadow.softness = style.shadow;
    // The middle that Shape splits off starts at least 1.5 shadow widths inside the shadow's
    // rectangle. That is a full width inside the box, so even after the shift downwards an opaque
    // box covers it and it need not be painted.
    const bool is_opaque = style.color.a * style.Bottom().a * state_.tint.a == 1;
    // A shadow of 12 grows the box by 6 on each side and sinks by 4.
    Shape(Moved(Grown(rect, style.shadow / 2), {0, -style.shadow / 3}), shadow, is_opaque);
  }
  Shape(rect, style, false);
  if (style.shine > 0) {
    // Keeps the highlight clear of the outline, with a gap of 4 units at most.
    const float inset = style.outline + std::min(largest_radius / 8, 4.f);
    const float side = inset + radius.x / 8;
    const Rect upper =
        Rect::Between({rect.x + side, rect.Center().y + style.lip / 2}, rect.Max() - Vec2(side, inset));
    const Color white;
    // Strongest at the top, a quarter of that at its lower edge.
    const BoxStyle shine{{white.WithAlpha(style.shine), white.WithAlpha(style.shine / 4)},
                         {std::max(radius.x - inset, 0.f), radius.y / 3}};
    if (!upper.IsEmpty()) Shape(upper, shine, false);
  }
}

void Painter::Shape(const Rect& rect, const BoxStyle& style, bool is_middle_hidden) {
  const float pixels = PixelsPerUnit();
  // Even a sharp edge fades over one pixel, which makes it smooth.
  const float softness = std::max(style.softness, 1 / pixels);
  // A soft edge fades out within the rectangle, a sharp one on it.
  const Vec2 half = glm::max((rect.Size() - style.softness) / 2.f, 0.f);
  // A radius that is too large ends at half the shorter side: a sharp box of 100 by 40 gets at
  // most 20, which makes it a pill.
  const Vec2 radius = glm::min(style.radius, std::min(half.x, half.y));
  // One pixel more leaves room for the outer half of a sharp edge's fade. A hollow box must stay
  // within its rectangle.
  const Rect outer = style.hollow ? rect : Grown(rect, 1 / pixels);
  const Vec4 bottom = Shaded(style.Bottom()), top = Shaded(style.color);
  const auto add = [&](MeshData& mesh, const Rect& part) {
    // Goes by the height within the whole of `outer`, so that the gradient runs on without a seam
    // across the parts of a split box.
    const auto color_at = [&](float y) { return Lerp(bottom, top, (y - outer.y) / outer.height); };
    // The position in pixels from the centre: at 2 pixels per unit the right edge of a box 100
    // wide gets 100.
    const Rect uv =
        Rect::Between((part.Min() - rect.Center()) * pixels, (part.Max() - rect.Center()) * pixels);
    AddQuad(mesh, part, uv, color_at(part.y), color_at(part.Max().y));
  };

  MeshData* mesh = BatchFor(PaintKind::Box, nullptr, outer);
  if (mesh == nullptr) return;
  // How far outline, lip, corners and fade can reach inwards; beyond it the box has just its
  // gradient. An outline of 2, a lip of 4, a radius of 10 and a softness of 1 make 10.5.
  const float rim = style.outline + style.lip + kCornerBite * std::max(radius.x, radius.y) + 1.5f * softness;
  const Rect middle = Grown(rect, -rim);
  // A middle of 200 by 100 pixels is split off, one of 100 by 100 is not.
  const bool is_split = !middle.IsEmpty() && middle.width * middle.height * pixels * pixels > kLargeArea;
  if (is_split) {
    for (const Rect& part : Frame(outer, middle)) add(*mesh, part);
  } else {
    add(*mesh, outer);
  }
  // A band of no width is put well outside, where it cannot tinge the edge.
  const float outline = style.outline > 0 ? style.outline * pixels : -softness * pixels;
  // These go to the vertices of all parts added above, in pixels like the uv, so that the shader
  // can compare the two.
  FillUp(*mesh, mesh->extras[1], Vec4(half, radius) * pixels);
  FillUp(*mesh, mesh->extras[2], Vec4(outline, style.lip * pixels, 1 / (softness * pixels), style.hollow));
  FillUp(*mesh, mesh->extras[3], Shaded(style.outlineColor));
  FillUp(*mesh, mesh->extras[4], Shaded(style.lipColor));

  // The middle is left out where something covers it, where it belongs to the hole, or where it
  // would be invisible.
  if (!is_split || is_middle_hidden || style.hollow || bottom.a + top.a == 0) return;
  if (MeshData* flat = BatchFor(PaintKind::Flat, nullptr, middle)) add(*flat, middle);
}

void Painter::Line(Vec2 from, Vec2 to, float width, Color color) {
  const Scope scope(*this);
  const Vec2 along = to - from;
  Transform(from, glm::degrees(std::atan2(along.y, along.x)), Vec2(1));
  Box(Grown({0, 0, glm::length(along), 0}, width / 2), {{color}, Vec2(width)});
}

void Painter::Polygon(std::span<const Corner> corners) {
  if (corners.size() < 3) return;
  std::vector<Vec2> points;
  Vertex middle{};
  for (const Corner& corner : corners) {
    points.push_back(corner.position);
    // The fan starts at the mean of the corners, in their mean colour, which is why all corners
    // must be in sight of it.
    middle.position += corner.position / static_cast<float>(corners.size());
    middle.color += Shaded(corner.color) / static_cast<float>(corners.size());
  }
  const float half_pixel = 0.5f / PixelsPerUnit();
  MeshData* mesh = BatchFor(PaintKind::Flat, nullptr, Grown(BoundsOf(points), half_pixel));
  if (mesh == nullptr) return;
  // The edge fades over one pixel, from just inside to just outside.
  const std::vector<Vec2> outwards = Mitres(points);
  const auto inner = [&](std::size_t i) {
    return Vertex{points[i] - outwards[i] * half_pixel, {}, Shaded(corners[i].color)};
  };
  // Its colour stays zero, so the quad along the edge fades to nothing.
  const auto outer = [&](std::size_t i) { return Vertex{points[i] + outwards[i] * half_pixel}; };
  // `before` trails one behind, starting at the last corner, which closes the outline.
  for (std::size_t i = 0, before = points.size() - 1; i < points.size(); before = i++) {
    AddConvex(*mesh, {middle, inner(before), inner(i)});
    AddConvex(*mesh, {inner(before), outer(before), outer(i), inner(i)});
  }
}

void Painter::Triangles(const MeshData& triangles) {
  if (triangles.triangles.empty()) return;
  const std::vector<Vec2> points(triangles.positions.begin(), triangles.positions.end());
  MeshData* mesh = BatchFor(PaintKind::Flat, nullptr, BoundsOf(points));
  if (mesh == nullptr) return;
  const auto corner = [&](std::size_t i) {
    const std::uint32_t index = triangles.triangles[i];
    return Vertex{points[index], {}, Shaded(triangles.colors[index])};
  };
  // Indices left over after the last full triple are passed over.
  for (std::size_t i = 0; i + 2 < triangles.triangles.size(); i += 3)
    AddConvex(*mesh, {corner(i), corner(i + 1), corner(i + 2)});
}

void Painter::Polygon(std::span<const Vec2> points, const InkStyle& style) {
  std::vector<Corner> corners;
  if (style.outline > 0) {
    // The outline is a larger polygon painted underneath, lowered by the lip so that more of it
    // shows below.
    for (const Vec2 point : Widened(points, style.outline)) {
      corners.push_back({point - Vec2(0, style.lip), style.outlineColor});
    }
    Polygon(corners);
    corners.clear();
  }
  const Rect bounds = BoundsOf(points);
  if (bounds.IsEmpty()) return;
  for (const Vec2 point : points) {
    corners.push_back({point, Lerp(style.Bottom(), style.color, (point.y - bounds.y) / bounds.height)});
  }
  Polygon(corners);
}

void Painter::Glyphs(std::span<const PlacedGlyph> glyphs, float em, const InkStyle& style) {
  // All outlines first, so that none covers the letter before it.
  if (style.outline > 0 || style.lip > 0) {
    Letters(glyphs, em, style.outline, {0, -style.lip}, style.outlineColor, style.outlineColor);
  }
  Letters(glyphs, em, 0, {}, style.Bottom(), style.color);
  // Emoji keep their own colours in a coloured text.
  const Scope scope(*this);
  // Just the opacity of the tint stays, so emoji still fade together with their text; grey stays
  // in force too.
  state_.tint = Color().WithAlpha(state_.tint.a);
  for (const auto& [glyph, position] : glyphs) {
    if (!glyph.IsEmoji()) continue;
    const auto [texture, uv, place] = glyphs_.Get(glyph, em * PixelsPerUnit());
    Picture(Rect::Between(position + place.Min() * em, position + place.Max() * em), *texture, uv,
            Color().WithAlpha(style.color.a));
  }
}

void Painter::Letters(std::span<const PlacedGlyph> glyphs, float em, float spread, Vec2 offset, Color bottom,
                      Color top) {
  const float pixel = 1 / PixelsPerUnit();
  const float reach = GlyphAtlas::kReach * em;
  // Leaves 0.6 of a pixel of the field outside the edge for smoothing. The letter's own edge is at
  // 0.5 in the field, so a spread of half the reach moves it to 0.25.
  spread = std::clamp(spread, 0.f, std::max(reach - pixel * 0.6f, 0.f));
  // Where in the field the edge is, and how many pixels the field's whole range spans.
  const Vec2 edge(0.5f - 0.5f * spread / reach, 2 * reach / pixel);
  // The margin that neither the spread nor the smoothed edge gets to. With a reach of 4, a spread
  // of 1 and a pixel of 0.5 the quad loses 2.5 on each side, which saves shading empty pixels.
  const float unused = std::max(reach - spread - pixel, 0.f);

  std::vector<GlyphTextures::Found> letters;
  std::vector<Vec2> extremes;
  for (const auto& [glyph, position] : glyphs) {
    if (glyph.IsEmoji()) continue;
    // The size asked for is the same at any em, as the field is scaled along with its quad.
    const auto [texture, uv, place] = glyphs_.Get(glyph, 0);
    if (texture == nullptr) continue;
    const Rect whole = Moved(Rect::Between(place.Min() * em, place.Max() * em), position + offset);
    // The uv shrinks in proportion to the quad: a trim of 2 from a width of 10 takes 0.02 from a
    // uv width of 0.1.
    letters.push_back({texture, Grown(uv, -unused * uv.Size() / whole.Size()), Grown(whole, -unused)});
    extremes.insert(extremes.end(), {letters.back().place.Min(), letters.back().place.Max()});
  }

  // The extent of the whole run, so that the gradient spans all of its letters and not each one
  // anew.
  const Rect area = BoundsOf(extremes);
  const auto color_at = [&](float y) { return Shaded(Lerp(bottom, top, (y - area.y) / area.height)); };
  const Texture* page = nullptr;
  MeshData* mesh = nullptr;
  // Brings the letters of one page together, so that a batch is looked for once per page.
  std::ranges::sort(letters, {}, &GlyphTextures::Found::texture);
  for (const auto& [texture, uv, place] : letters) {
    if (std::exchange(page, texture) != texture) mesh = BatchFor(PaintKind::Letter, texture, area);
    // The clip test depends on the area alone, so null for one page means null for the others.
    if (mesh == nullptr) return;
    AddQuad(*mesh, place, uv, color_at(place.y), color_at(place.Max().y));
    FillUp(*mesh, mesh->uv2, edge);
  }
}

void Painter::Emoji(const Rect& rect, Glyph emoji) {
  const GlyphTextures::Found found = glyphs_.Get(emoji, rect.width * PixelsPerUnit());
  Picture(rect, *found.texture, found.uv);
}

void Painter::Picture(const Rect& rect, const Texture& texture, const Rect& uv, Color color) {
  MeshData* mesh = BatchFor(PaintKind::Picture, &texture, rect);
  if (mesh == nullptr) return;
  AddQuad(*mesh, rect, uv, Shaded(color), Shaded(color));
  // Shaded can turn only the given colour grey, so this flag goes along for the colours of the
  // texture.
  FillUp(*mesh, mesh->uv2, Vec2(state_.isGrey, 0));
}

}  // namespace fh
