/*
 * Shows the rebirth levels as cards in a horizontal grid. OnOpen builds and fills the cards, then
 * starts the grid at the current level. The grid reports each centred card to OnCenter, which
 * keeps curIndex, and the arrow buttons move on from that index.
 */
#include "game/progression/rebirth/rebron_form.h"

#include "engine/ui/text.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/sounds/sound_extensions.h"
#include "game/presentation/camera/hide_camera.h"
#include "game/presentation/widgets/easy_auto_grid.h"
#include "game/presentation/widgets/list_rows.h"
#include "game/progression/rebirth/rebron_item.h"
#include "game/progression/rebirth/rebron_mgr_component.h"

namespace fh {

void RebronForm::Describe(Fields& fields) {
  UGuiForm::Describe(fields);
  FIELD(m_Scroll);
  FIELD(m_NextBtn);
  FIELD(m_LastBtn);
  FIELD(m_IndexText);
  HANDLER(OnClickNext);
  HANDLER(OnClickLast);
  HANDLER(OnClickCloseButton);
}

void RebronForm::OnOpen(const UserData& userData) {
  UGuiForm::OnOpen(userData);
  UpdateShow();
  // Cards count from 0 and levels from 1, so level 3 opens on card 2.
  curIndex = GameEntry::SettingMgr().Common.RebronLv - 1;
  AutoGrid().Init(curIndex, [this](int index, int last_index) { OnCenter(index, last_index); });
  HideCameraBehind(*this);
}

void RebronForm::OnClose() {
  ShowCameraBehind(*this);
  UGuiForm::OnClose();
}

void RebronForm::UpdateShow() {
  const int levels = GameEntry::RebronMgr().GetMaxLv();
  // One card more than there are levels. With 5 levels, cards 0 to 4 show levels 1 to 5 and card 5
  // is the unknown one.
  const std::vector<RebronItem*> cards = ShowRows<RebronItem>(*m_Scroll, levels + 1);
  for (int index = 0; index <= levels; ++index) cards[index]->GetObject().SetName(std::to_string(index));
  for (int lv = 1; lv <= levels; ++lv) cards[lv - 1]->UpdateItem(lv);
  cards.back()->UpdateItemUnkonow();
}

// The unknown card is not counted, and only a swipe leads to it.
void RebronForm::OnCenter(int childIndex, int totalCount) {
  curIndex = childIndex;
  // With a total of 5, card 5 would be page 6. It is held at 5, so the text stays at 5/5 and the
  // next button stays hidden.
  const int page = std::min(childIndex + 1, totalCount);
  m_IndexText->SetText(fmt::format("{0}/{1}", page, totalCount));
  m_LastBtn->SetActive(page > 1);
  m_NextBtn->SetActive(page <= 1 || page < totalCount);
}

void RebronForm::Turn(int pages) {
  PlaySound(SoundId::Click);
  AutoGrid().MoveToIndexHorizontal(curIndex + pages);
}

EasyAutoGrid& RebronForm::AutoGrid() const { return m_Scroll->GetObject().Require<EasyAutoGrid>(); }

}  // namespace fh
