/*
 * Swaps the renderers' shared materials for grey copies and later puts the originals back;
 * `normal_materials_` holds the originals in between.
 */
#include "game/presentation/taps/model_click_groups.h"

#include "engine/drawing/material.h"
#include "engine/drawing/mesh_renderer.h"
#include "engine/drawing/shader.h"

namespace fh {

void ModelClickGroups::Describe(Fields& fields) { FIELD(renders); }

void ModelClickGroups::OnCreate() {
  if (!renders.empty()) return;
  for (MeshRenderer* renderer : GetObject().GetAllInChildren<MeshRenderer>()) renders.emplace_back(renderer);
}

void ModelClickGroups::ShowGray() {
  // Restores first, or a second call in a row would record the grey copies as the originals.
  ShowNormal();
  for (const Ref<MeshRenderer>& renderer : renders) {
    if (!renderer) continue;
    normal_materials_.emplace_back(renderer, renderer->SharedMaterial());
    // Greying a copy leaves other users of the shared material as they are.
    std::shared_ptr<Material> gray = renderer->SharedMaterial()->Copy();
    gray->SetShader(Shader::Find("gray"));
    renderer->SetSharedMaterial(std::move(gray));
  }
}

void ModelClickGroups::ShowNormal() {
  for (auto& [renderer, material] : std::exchange(normal_materials_, {})) {
    if (renderer) renderer->SetSharedMaterial(std::move(material));
  }
}

}  // namespace fh
