#include "playtest/game_access.h"

#include "framework/data_nodes/data_node_component.h"
#include "framework/entities/entity_component.h"
#include "framework/forms/ui_component.h"
#include "game/foundation/constants.h"

namespace fh {

bool IsPlaying() {
  const Ref<DataNodeComponent> nodes = FrameworkComponent::Find<DataNodeComponent>();
  return nodes && nodes->GetBool(Constant::ProcedureRunnigData::GameIsLoaded);
}

std::vector<std::string> OpenFormNames() {
  std::vector<std::string> names;
  if (const Ref<UIComponent> forms = FrameworkComponent::Find<UIComponent>()) {
    for (const Ref<UIForm>& form : forms->GetAllLoadedUIForms()) names.push_back(form->GetObject().Name());
  }
  return names;
}

int ShownEntityCount() {
  const Ref<EntityComponent> entities = FrameworkComponent::Find<EntityComponent>();
  return entities ? entities->EntityCount() : 0;
}

}  // namespace fh
