// The pressed look of a tappable model: its renderers are greyed while the finger is down.
#pragma once

#include <memory>
#include <vector>

#include "engine/objects/component.h"

namespace fh {

class Material;
class MeshRenderer;

class ModelClickGroups final : public Component {
 public:
  void ShowGray();
  void ShowNormal();

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnDisable() override { ShowNormal(); }

 private:
  // Every mesh renderer at or below the object, when the template names none.
  std::vector<Ref<MeshRenderer>> renders;

  std::vector<std::pair<Ref<MeshRenderer>, std::shared_ptr<Material>>> normal_materials_;
};

}  // namespace fh
