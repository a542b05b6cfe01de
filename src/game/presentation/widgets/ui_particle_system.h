// Draws the ParticleSystem on its object as one of a form's graphics, in the form's units and in real time. A
// form adds one to every particle system that lacks it.
#pragma once

#include "engine/ui/graphic.h"

namespace fh {

class ParticleSystem;

class UIParticleSystem : public Graphic {
 public:
  UIParticleSystem() { raycastTarget = false; }
  void Describe(Fields& fields) override;

  void OnCreate() override;
  void Paint(Painter& painter, const Rect&) override;

 private:
  // Left out, the system's own limit holds.
  std::optional<int> maxParticleCount;
  Ref<ParticleSystem> pSystem;
};

}  // namespace fh
