/*
 * Keeps one list of the enabled renderers, and for each its material. A renderer remembers its own
 * index in the list, so that it can leave without a search, at the price of the list's order.
 */
#include "engine/drawing/renderer.h"

#include "engine/core/run_state.h"
#include "engine/drawing/material.h"

namespace fh {
namespace {

RunState<std::vector<Renderer*>> renderers;

}  // namespace

Renderer::~Renderer() { Leave(); }

std::span<Renderer* const> Renderer::All() { return *renderers; }

void Renderer::Describe(Fields& fields) { FIELD(material); }

void Renderer::OnEnable() {
  slot_ = static_cast<int>(renderers->size());
  renderers->push_back(this);
}

void Renderer::OnDisable() { Leave(); }

// With A, B and C listed, B leaving puts C in slot 1 and shortens the list to two. Calling it
// again does nothing.
void Renderer::Leave() {
  if (slot_ < 0) return;
  Renderer* last = renderers->back();
  (*renderers)[slot_] = last;
  last->slot_ = slot_;
  renderers->pop_back();
  // This comes last, since `last` may be this renderer itself.
  slot_ = -1;
}

const std::shared_ptr<Material>& Renderer::SharedMaterial() const {
  return material ? material : Material::Default();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> shared) {
  material = std::move(shared);
  owns_material_ = false;
}

Material& Renderer::OwnMaterial() {
  if (!std::exchange(owns_material_, true)) material = SharedMaterial()->Copy();
  return *material;
}

}  // namespace fh
