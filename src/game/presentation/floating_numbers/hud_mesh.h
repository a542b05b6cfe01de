// The quads of floating texts. All four corners of a glyph stand on the text's anchor in the world; the
// shader spreads them by `uv2` and animates them by the time of the push in `uv3`.
#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "engine/math/math.h"

namespace fh {

class CommandBuffer;
class Material;
class Mesh;

// One glyph: its place in the atlas, and its size in pixels.
struct HUDFontData {
  Rect uv;
  int glyphWidth = 0;
  int glyphHeight = 0;
  // How far the outline reaches beyond the width, on either side.
  float overhang = 0;
};

struct HUDConfig {
  // Paints the atlas in the game's own font.
  static HUDConfig Make();
  bool CanWrite(std::string_view text) const;

  std::map<char, HUDFontData> CharacterInfos;
  std::shared_ptr<Material> HUDMaterial;
};

class HUDMesh {
 public:
  HUDMesh(const HUDConfig& config, int charLength);

  // Fills the quads from `first_quad` on. Those after the text keep what they held, whose time is over.
  void Write(const HUDConfig& config, int first_quad, std::string_view text, Vec3 anchor);

  const Mesh& GetMesh() const { return *mesh_; }
  const std::shared_ptr<CommandBuffer>& Commands() const { return commands_; }
  int CharLength() const { return char_length_; }
  double ShowTime() const { return show_time_; }

 private:
  std::shared_ptr<Mesh> mesh_;
  std::shared_ptr<CommandBuffer> commands_;
  int char_length_;
  double show_time_ = 0;
};

}  // namespace fh
