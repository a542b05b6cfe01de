/*
 * Registers the component classes of the progression folder with ComponentTypes, so that templates
 * can name them. The classes are passed as template arguments in several calls, grouped by
 * feature, and the includes above supply their definitions. A new component here needs both its
 * include and an entry in one of the lists.
 */
#include "game/progression/types.h"

#include "game/progression/administration/administration_build_panel.h"
#include "game/progression/administration/administration_building.h"
#include "game/progression/administration/administration_form.h"
#include "game/progression/administration/administration_mgr_component.h"
#include "game/progression/administration/administration_statistics_panel.h"
#include "game/progression/cards/box_card_view_form.h"
#include "game/progression/cards/card_form.h"
#include "game/progression/cards/card_mgr_component.h"
#include "game/progression/cards/item_upgrade.h"
#include "game/progression/marketing/administration_marketing_panel.h"
#include "game/progression/marketing/marketing_mgr_component.h"
#include "game/progression/offline/offline_mgr_component.h"
#include "game/progression/offline/offline_profit_form.h"
#include "game/progression/rebirth/reborn_picture.h"
#include "game/progression/rebirth/reborn_preview_form.h"
#include "game/progression/rebirth/reborn_show_form.h"
#include "game/progression/rebirth/rebron_form.h"
#include "game/progression/rebirth/rebron_item.h"
#include "game/progression/rebirth/rebron_mgr_component.h"
#include "game/progression/upgrade/facility_panels.h"
#include "game/progression/upgrade/profit_counter.h"
#include "game/progression/upgrade/sport_camera.h"
#include "game/progression/upgrade/sport_card_panel.h"
#include "game/progression/upgrade/sport_coach_panel.h"
#include "game/progression/upgrade/sport_famous_panel.h"
#include "game/progression/upgrade/sport_upgrade_form.h"

namespace fh {

void AddProgressionTypes() {
  // The two upgrade forms stand with the panels, the camera and the counter of the same folder.
  ComponentTypes::Add<SingleSportUpgradeForm, MultiSportUpgradeForm, SportCamera, ProfitCounter,
                      SportLevelPanel, SportPlacesPanel, SportTimePanel, SportCoachPanel, SportFamousPanel,
                      SportCardPanel>();
  // The marketing panel and its button are listed with the administration screens, while the
  // marketing manager is in the next call.
  ComponentTypes::Add<AdministrationMgrComponent, AdministrationArtMgr, AdministrationClickEventer,
                      AdministrationForm, AdministrationBuildPanel, AdministrationBuildItem,
                      AdministrationStatisticsPanel, AdministrationStatisticsItem,
                      AdministrationMarketingPanel, MarketingButton>();
  ComponentTypes::Add<CardMgrComponent, MarketingMgrComponent, OfflineMgrComponent, RebronMgrComponent>();
  // List rows such as RebronItem and RebornPreviewItem need an entry as much as the forms do. The
  // form data structs have none, because they are pooled references and not components.
  ComponentTypes::Add<RebronForm, RebronItem, RebornPreviewForm, RebornPreviewItem, RebornShowForm,
                      RebornPicture>();
  ComponentTypes::Add<OfflineProfitForm>();
  ComponentTypes::Add<BoxCardViewForm, CardForm, ItemUpgrade>();
}

}  // namespace fh
