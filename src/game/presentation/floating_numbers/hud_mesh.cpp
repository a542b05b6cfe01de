/*
 * Paints the glyph atlas and writes texts into meshes that draw from it. A mesh is sized and its
 * draw recorded at construction; from then on Write() changes only vertex data, so a new text
 * needs no new command. Callers must pass a text through CanWrite() first, because Write() looks
 * each glyph up with at() and reads the first character without a check.
 */
#include "game/presentation/floating_numbers/hud_mesh.h"

#include "engine/drawing/command_buffer.h"
#include "engine/drawing/material.h"
#include "engine/drawing/mesh.h"
#include "engine/drawing/texture.h"
#include "engine/text/glyph_sheet.h"
#include "engine/time/time.h"

namespace fh {
namespace {

constexpr std::string_view kChars = "0123456789.+ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr GlyphSheet::Style kStyle{.pixelsPerEm = 48,
                                   .top = Color::Hex(0xfffbd0),
                                   .bottom = Color::Hex(0xffc61a),
                                   .outline = Color::Hex(0x6b3a08),
                                   .outlinePixels = 4};
constexpr float kMetresPerPixel = 0.017f;
constexpr int kCorners = 4;

}  // namespace

HUDConfig HUDConfig::Make() {
  const GlyphSheet sheet = GlyphSheet::Paint(kChars, kStyle);
  const Bitmap& bitmap = sheet.bitmap;
  const auto atlas = std::make_shared<PixelTexture>(bitmap.width, bitmap.height, PixelTexture::Format::Rgba,
                                                    PixelTexture::Mipmaps::Yes);
  atlas->Write(0, 0, bitmap.width, bitmap.height, bitmap.pixels);

  HUDConfig config{.HUDMaterial = std::make_shared<Material>("floating_number")};
  config.HUDMaterial->SetTexture("_MainTex", atlas);
  for (const GlyphSheet::Cell& cell : sheet.cells) {
    // Half the outline is added to the advance, and what the cell has beyond that is split over
    // both sides: a cell 36 wide with an advance of 26 gives width 28 and overhang 4.
    const int width = cell.advance + kStyle.outlinePixels / 2;
    config.CharacterInfos[static_cast<char>(cell.character)] = {cell.uv, width, cell.height,
                                                                static_cast<float>(cell.width - width) / 2};
  }
  return config;
}

bool HUDConfig::CanWrite(std::string_view text) const {
  return !text.empty() && std::ranges::all_of(text, [this](char c) { return CharacterInfos.contains(c); });
}

HUDMesh::HUDMesh(const HUDConfig& config, int charLength)
    : mesh_(std::make_shared<Mesh>()),
      commands_(std::make_shared<CommandBuffer>()),
      char_length_(charLength) {
  MeshData& data = mesh_->Edit();
  data.positions.resize(charLength * kCorners);
  data.uv = data.uv2 = data.uv3 = std::vector<Vec2>(data.positions.size());
  for (int quad = 0; quad < charLength; ++quad) data.AddFan(quad * kCorners, kCorners);
  commands_->DrawMesh(mesh_, Mat4{1}, config.HUDMaterial);
}

void HUDMesh::Write(const HUDConfig& config, int first_quad, std::string_view text, Vec3 anchor) {
  const auto width_of = [&](char c) { return static_cast<float>(config.CharacterInfos.at(c).glyphWidth); };
  float left = -width_of(text.front()) / 2;
  for (const char c : text) left -= width_of(c) / 2;

  // The mesh keeps the time of its latest write, while each glyph carries its own in `uv3`. Slots
  // of one mesh can therefore fade apart, and ShowTime() speaks for the newest.
  show_time_ = Time::Now();
  MeshData& data = mesh_->Edit();
  int vertex = first_quad * kCorners;
  for (const char c : text) {
    const HUDFontData& glyph = config.CharacterInfos.at(c);
    const auto height = static_cast<float>(glyph.glyphHeight);
    // The quad includes the overhang, but `left` moves on by the width alone: with width 28 and
    // overhang 4, neighbouring quads of 36 overlap by 8 pixels.
    const Rect quad{left - glyph.overhang, -height / 2, width_of(c) + 2 * glyph.overhang, height};
    // The corners go around the edge in order, as a fan needs; a crossed order would fold the
    // quad.
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}}) {
      data.positions[vertex] = anchor;
      data.uv[vertex] = glyph.uv.Min() + corner * glyph.uv.Size();
      data.uv2[vertex] = (quad.Min() + corner * quad.Size()) * kMetresPerPixel;
      data.uv3[vertex++] = {show_time_, 0};
    }
    left += width_of(c);
  }
}

}  // namespace fh
