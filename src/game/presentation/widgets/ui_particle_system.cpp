/*
 * Paints a particle system as flat triangles among a form's graphics, gathering a new mesh on each
 * Paint.
 */
#include "game/presentation/widgets/ui_particle_system.h"

#include "engine/drawing/mesh.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/painting/painter.h"

namespace fh {

void UIParticleSystem::Describe(Fields& fields) {
  Graphic::Describe(fields);
  FIELD(maxParticleCount);
}

void UIParticleSystem::OnCreate() {
  pSystem = GetObject().Get<ParticleSystem>();
  if (!pSystem) {
    // Paint uses pSystem without a check, so a component that has none is switched off here.
    SetEnabled(false);
    return;
  }
  // The field can just lower the limit: 50 against 100 gives 50, and 200 gives 100.
  if (maxParticleCount) pSystem->maxParticles = std::min(pSystem->maxParticles, *maxParticleCount);
  pSystem->ShowInForm();
  GetRectTransform().SetIgnoresLayout(true);
}

void UIParticleSystem::Paint(Painter& painter, const Rect&) {
  MeshData particles;
  pSystem->AppendFlat(particles);
  painter.Triangles(particles);
}

}  // namespace fh
