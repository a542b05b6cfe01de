/*
 * Shows the cat only where the player's data has the flag for it, and opens its form on a tap. The
 * form fills in its text as it opens and counts as a modal one until it closes.
 */
#include "game/venue/visitors/fortune_cat.h"

#include "engine/ui/text.h"
#include "game/foundation/localization/localization_mgr_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/player_data.h"
#include "game/foundation/tables/data_table_mgr_component.h"
#include "game/mainscreen/hud/hud_menu.h"
#include "game/presentation/camera/modal_count.h"
#include "game/presentation/forms/ui_form_id.h"

namespace fh {

void ZhaoCaiMao::OnStart() { GetObject().SetActive(PlayerData::Data().ChuangYeLiBao); }

void ZhaoCaiMao::OnClick() { HUDMenu::Open(UIFormId::ZhaocaiMaoForm); }

void ZhaoCaiMaoForm::Describe(Fields& fields) {
  UGuiForm::Describe(fields);
  FIELD(effectText);
  HANDLER(OnClickClose);
}

void ZhaoCaiMaoForm::OnOpen(const UserData& userData) {
  UGuiForm::OnOpen(userData);
  // The table holds a fraction: 0.25 becomes 25, and {:g} drops trailing zeros, so the text gets
  // "25%".
  const float percent = GameEntry::DataTableMgr().DrContent().NewComingGateUp * 100;
  effectText->SetText(GameEntry::LocalizationMgr().GetString("Zhaocaimao4", fmt::format("{:g}%", percent)));
  CountModalForm(1);
}

void ZhaoCaiMaoForm::OnClose() {
  CountModalForm(-1);
  UGuiForm::OnClose();
}

}  // namespace fh
