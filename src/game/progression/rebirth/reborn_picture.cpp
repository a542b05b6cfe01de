/*
 * Turns a rebirth level into its texts and its pair of pictures. The names come from localization
 * keys that end in the level, so level 3 reads RebornName3.
 */
#include "game/progression/rebirth/reborn_picture.h"

#include "engine/ui/image.h"
#include "game/foundation/localization/localization_mgr_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/tables/data_table_extension.h"
#include "game/foundation/tables/progression_rows.h"
#include "game/presentation/widgets/ui_sprites.h"

namespace fh {

std::string RebornName(int lv) {
  return GameEntry::LocalizationMgr().GetString(fmt::format("RebornName{0}", lv));
}

std::string RebornIntroduce(int lv) {
  return GameEntry::LocalizationMgr().GetString(fmt::format("RebornIntroduce{0}", lv));
}

void RebornPicture::Describe(Fields& fields) {
  FIELD(bg);
  FIELD(building);
  FIELD(rebornPreviewBgs);
  FIELD(unknownBg);
}

void RebornPicture::Show(int lv) {
  const DRRebronData* row = Table<DRRebronData>().GetDataRow(lv);
  // A level without a row is drawn as unknown, before the lookups below.
  if (row == nullptr) return ShowUnknown();
  // PreviewBg counts from 1, so 1 takes the first sprite. at() throws when the number is outside
  // the list.
  bg->SetSprite(rebornPreviewBgs.at(row->PreviewBg - 1));
  building->SetSprite(UISprites::Instance()->RebornBuildings.at(lv - 1));
}

void RebornPicture::ShowUnknown() {
  bg->SetSprite(unknownBg);
  building->SetSprite(UISprites::Instance()->RebornUnkonowBuilding);
}

}  // namespace fh
