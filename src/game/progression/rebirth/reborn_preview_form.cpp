/*
 * Presents one coming rebirth level with its picture, texts, price and a list of novelties, and
 * lets the player buy it. The caller passes the level in pooled form data. OnOpen checks it
 * against the saved level and the table before it fills anything in, and OnUpdate keeps the button
 * in step with the wallet.
 */
#include "game/progression/rebirth/reborn_preview_form.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/localization/localization_mgr_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/tables/data_table_extension.h"
#include "game/foundation/tables/progression_rows.h"
#include "game/foundation/utilities/unit_utils.h"
#include "game/presentation/widgets/buttons.h"
#include "game/presentation/widgets/list_rows.h"
#include "game/presentation/widgets/ui_sprites.h"
#include "game/progression/rebirth/rebirth_purchase.h"
#include "game/progression/rebirth/reborn_picture.h"
#include "game/progression/rebirth/rebron_item.h"

namespace fh {

Pooled<RebornPreviewFormData> RebornPreviewFormData::Create(int lv) {
  Pooled<RebornPreviewFormData> data = ReferencePool::Acquire<RebornPreviewFormData>();
  data->Lv = lv;
  return data;
}

void RebornPreviewItem::Describe(Fields& fields) {
  FIELD(sportIcon);
  FIELD(sportName);
  FIELD(sportDesc);
  FIELD(bg);
  FIELD(itemBgClolors);
}

void RebornPreviewItem::Set(const DRRebronItemPreviewData& row) {
  sportName->SetText(GameEntry::LocalizationMgr().GetString(row.Name));
  sportDesc->SetText(GameEntry::LocalizationMgr().GetString(row.Desc));
  // Icon and ItemType count from 1 in the table, so both are lowered by one to index the sprites.
  sportIcon->SetSprite(UISprites::Instance()->SportSprites.at(row.Icon - 1));
  bg->SetSprite(itemBgClolors.at(row.ItemType - 1));
}

void RebornPreviewForm::Describe(Fields& fields) {
  UGuiForm::Describe(fields);
  FIELD(picture);
  FIELD(nameText);
  FIELD(descText);
  FIELD(previewItems);
  FIELD(btn);
  HANDLER(OnClickRebronButton);
  HANDLER(OnClickCloseBtn);
}

void RebornPreviewForm::OnOpen(const UserData& userData) {
  UGuiForm::OnOpen(userData);
  const auto* data = userData.As<RebornPreviewFormData>();
  // Without form data the level is 0, which then goes through the same check as a level already
  // reached.
  lv_ = data != nullptr ? data->Lv : 0;
  const DRRebronData* level = Table<DRRebronData>().GetDataRow(lv_);
  // The null test has to come before PreviewItemIds is read. It also guards RebornPrice below,
  // which throws for a level without a row.
  if (lv_ <= GameEntry::SettingMgr().Common.RebronLv || level == nullptr || level->PreviewItemIds.empty())
    return CloseForm(false);

  picture->Show(lv_);
  nameText->SetText(RebornName(lv_));
  descText->SetText(RebornIntroduce(lv_));
  ShowItems(level->PreviewItemIds);
  btn->SetText(ToUString(RebronItem::RebornPrice(lv_)));
  btn->SetPressable(RebronItem::CanBuy(lv_));
}

void RebornPreviewForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
  // Gold can change while the form is open, so the button is judged anew on each update.
  btn->SetPressable(RebronItem::CanBuy(lv_));
}

void RebornPreviewForm::ShowItems(const std::vector<int>& ids) {
  const auto items = ShowRows<RebornPreviewItem>(*previewItems, static_cast<int>(ids.size()));
  for (std::size_t index = 0; index < ids.size(); ++index) {
    const auto* row = Table<DRRebronItemPreviewData>().GetDataRow(ids[index]);
    // An id without a row hides its own list entry, and the others keep their places.
    items[index]->GetObject().SetActive(row != nullptr);
    if (row != nullptr) items[index]->Set(*row);
  }
}

void RebornPreviewForm::OnClickRebronButton() {
  // BuyRebirth is not told a level and sells whichever is next, so this check ties the purchase to
  // the level on show.
  if (RebronItem::CanBuy(lv_)) BuyRebirth(RebirthButton::InPreview);
}

}  // namespace fh
