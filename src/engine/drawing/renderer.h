// A Renderer is a component that cameras draw while it is active and enabled. It costs nothing in a frame
// that is not drawn, and what it does when drawn never changes the game.
#pragma once

#include <memory>
#include <span>

#include "engine/math/geometry.h"
#include "engine/objects/component.h"

namespace fh {

class DrawList;
class Material;

class Renderer : public Component {
 public:
  ~Renderer() override;
  // Those that are active and enabled.
  static std::span<Renderer* const> All();

  // The field `material`.
  void Describe(Fields& fields) override;
  // A class that overrides these two calls them.
  void OnEnable() override;
  void OnDisable() override;

  // Material::Default() until one is set.
  const std::shared_ptr<Material>& SharedMaterial() const;
  void SetSharedMaterial(std::shared_ptr<Material> shared);
  // A copy that only this renderer uses, made at the first call.
  Material& OwnMaterial();

  virtual Bounds WorldBounds() const = 0;
  // Called only when the bounds are in view.
  virtual void Submit(DrawList& list) = 0;
  // Called wherever the bounds are, since a shadow reaches beyond them.
  virtual void SubmitShadow(DrawList&) {}

 private:
  void Leave();

  std::shared_ptr<Material> material;
  bool owns_material_ = false;
  int slot_ = -1;
};

}  // namespace fh
