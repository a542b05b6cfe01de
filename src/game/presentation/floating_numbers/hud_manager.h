// Draws the amounts that float up over the venue, hundreds of them in a few draws. A feature with fixed
// places has one mesh with a slot for each; any other text borrows a mesh from a pool for its second on
// screen.
#pragma once

#include <deque>
#include <map>
#include <span>
#include <string_view>
#include <vector>

#include "engine/objects/component.h"
#include "game/presentation/floating_numbers/hud_mesh.h"

namespace fh {

class Camera;

class HUDManager final : public Component {
 public:
  // Made at first use; it outlasts every scene.
  static Ref<HUDManager> Instance();

  void SetCameras(std::vector<Ref<Camera>> cameras) { _cameras = std::move(cameras); }

  // True while the feature has no mesh.
  bool CheckAllocHUDMesh(int feature) const { return !_cachedFixedMeshDict.contains(feature); }
  void AllocHUDMesh(int feature, std::vector<Vec3> positions, int textMaxLength);

  // Shows the text in one slot of the feature's mesh. A text that is too long or has a character without a
  // glyph, or a slot that does not exist, writes nothing.
  void PushText(int feature, std::string_view text, int textIndex);
  // Shows it at each of the positions.
  void PushText(std::string_view text, std::span<const Vec3> positions);

  void OnCreate() override;
  void Update() override;

 private:
  struct FixedMesh {
    HUDMesh mesh;
    std::vector<Vec3> positions;
    int TextMaxLength;
    bool IsRender = false;
  };

  void Attach(const HUDMesh& mesh) const;
  void Detach(const HUDMesh& mesh) const;
  void ExpireTransient();
  void Sweep();

  HUDConfig _config;
  std::map<int, FixedMesh> _cachedFixedMeshDict;
  // The free transient meshes by their number of quads, and those on screen; both oldest first.
  std::map<int, std::deque<HUDMesh>> _cachedMeshDict;
  std::deque<HUDMesh> _usingMeshQueue;
  std::vector<Ref<Camera>> _cameras;
  double _time = 0;  // of the last sweep
};

}  // namespace fh
