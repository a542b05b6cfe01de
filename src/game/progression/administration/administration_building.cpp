/*
 * Puts the office's entity into the venue through its art slot and, on a tap, opens the office's
 * form with start data that selects the build tab.
 */
#include "game/progression/administration/administration_building.h"

#include "game/presentation/entities/entity_id.h"
#include "game/presentation/forms/ui_extension.h"
#include "game/progression/administration/administration_form_data.h"
#include "game/venue/art/building_entity_logic.h"

namespace fh {

void AdministrationArtMgr::ShowArt() {
  AddAsyncEntity(office_.Show<BuildingEntityLogic>(EntityId::Administration));
}

void AdministrationClickEventer::ShowForm() {
  OpenUIForm(UIFormId::Administration, AdministrationFormData::Create(AdministrationFormType::Build));
}

}  // namespace fh
