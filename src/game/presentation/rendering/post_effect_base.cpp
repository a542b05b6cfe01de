/*
 * Makes the effect's material from `shader` once and keeps it, so a `shader` set later does not
 * replace it.
 */
#include "game/presentation/rendering/post_effect_base.h"

#include "engine/drawing/material.h"
#include "engine/drawing/shader.h"

namespace fh {

void PostEffectBase::Describe(Fields& fields) { FIELD(shader); }

Material* PostEffectBase::EffectMaterial() {
  if (!_material && shader) _material = std::make_shared<Material>(shader);
  return _material.get();
}

}  // namespace fh
