// The base of a component that reworks its camera's picture with a shader.
#pragma once

#include <memory>

#include "engine/drawing/camera.h"

namespace fh {

class Material;
class Shader;

class PostEffectBase : public Component, public ImageEffect {
 public:
  void Describe(Fields& fields) override;

  std::shared_ptr<Shader> shader;

 protected:
  // Made at first use; null without a shader.
  Material* EffectMaterial();

 private:
  std::shared_ptr<Material> _material;
};

}  // namespace fh
