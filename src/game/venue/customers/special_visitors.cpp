// The customer manager's visitors who are no customers.
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/mainscreen/offers/offers.h"
#include "game/presentation/entities/entity_extension.h"
#include "game/presentation/entities/entity_id.h"
#include "game/venue/customers/customer_mgr_component.h"
#include "game/venue/visitors/reception_entity_logic.h"
#include "game/venue/visitors/wanderers.h"

namespace fh {

using EntityExtension::IsShownOrLoading;
using EntityExtension::ShowEntity;

// The result is not kept, so nothing here can tell whether the receptionist is already on show.
void CustomerMgrComponent::ReceptionBorn() { ShowEntity<ReceptionEntityLogic>(EntityId::Reception); }

void CustomerMgrComponent::SantaClausBorn(bool needFocus) {
  // An entity that is still loading counts as present. Without that, a second call before the
  // first model appears would bring a second visitor and overwrite the id of the first.
  if (!GameEntry::SettingMgr().Common.HasSantaClaus || IsShownOrLoading(SantaClausEntity)) return;
  // The id is stored at once, for the next call to test.
  SantaClausEntity =
      ShowEntity<SantaClausEntityLogic>(EntityId::SantaClaus, SantaClausEntityLogicData::Create(needFocus));
}

void CustomerMgrComponent::TarvoStarBorn(bool needFocus) {
  // The offer is tested on each call, so losing it stops new arrivals but does not send away a
  // star who is here.
  if (!Offers::HasStarterPack() || IsShownOrLoading(TarvoStarEntity)) return;
  TarvoStarEntity =
      ShowEntity<TarvoStarEntityLogic>(EntityId::TarvoStar, TarvoEntityLogicData::Create(needFocus));
}

void CustomerMgrComponent::BodybuildingStarBorn() {
  // No condition but absence applies to this visitor.
  if (IsShownOrLoading(BodybuildingStarEntity)) return;
  BodybuildingStarEntity = ShowEntity<BodybuildingStarEntitylogic>(EntityId::BodybuildingStar);
}

}  // namespace fh
