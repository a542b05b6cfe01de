// A Camera looks along its object's +Z. Its conversions work without a window. Screen points are pixels from
// the bottom left; viewport points run from 0 to 1 across the camera's part of the screen; the z of either is
// the distance in front of the camera.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/objects/component.h"

namespace fh {

class CommandBuffer;
class RenderTexture;

// The first has the scene's depth; what is drawn at the second lies over everything in the scene.
enum class CameraStage { AfterTransparent, AfterImageEffects };

// For a component on a camera's object: while enabled, it makes the final picture from the one drawn.
class ImageEffect {
 public:
  virtual void OnRenderImage(const std::shared_ptr<RenderTexture>& source, RenderTexture& destination) = 0;

 protected:
  ~ImageEffect() = default;
};

class Camera final : public Component {
 public:
  // The first of All() that draws to the screen, or null.
  static Camera* Main();
  // Those that are active and enabled, in the order in which they were enabled.
  static std::vector<Camera*> All();

  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

  // The part of `rect` that lies on the screen or the target texture, in pixels. The field of view spans
  // this.
  Rect PixelRect() const;
  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix() const;
  Frustum ViewFrustum() const { return Frustum::Of(ProjectionMatrix() * ViewMatrix()); }
  bool Sees(int layer) const { return (cullingMask >> layer & 1) != 0; }

  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  // Starts on the near plane; its direction has length 1.
  Ray ScreenPointToRay(Vec2 screen) const;

  void AddCommandBuffer(CameraStage stage, std::shared_ptr<const CommandBuffer> buffer);
  void RemoveCommandBuffer(CameraStage stage, const std::shared_ptr<const CommandBuffer>& buffer);
  std::span<const std::shared_ptr<const CommandBuffer>> CommandBuffers(CameraStage stage) const;

  // From the bottom of the picture to its top, in degrees.
  float fieldOfView = 10;
  bool orthographic = false;
  // Half the height of an orthographic view.
  float orthographicSize = 5;
  // These suit a long lens: at 450 m they still tell apart surfaces a millimetre from each other.
  float nearClip = 30;
  float farClip = 1000;
  // In fractions of the screen, which it may overhang.
  Rect rect{0, 0, 1, 1};
  // A bit for each layer that is drawn.
  int cullingMask = ~0;
  // Drawn into in place of the screen. It must be of the kind Scene.
  std::shared_ptr<RenderTexture> targetTexture;

 private:
  // Half the width and height of what is seen at this distance.
  Vec2 HalfExtent(float distance) const;

  std::array<std::vector<std::shared_ptr<const CommandBuffer>>, 2> command_buffers_;
};

}  // namespace fh
