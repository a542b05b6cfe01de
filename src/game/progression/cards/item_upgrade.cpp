/*
 * Draws one card from a CardState plus its table row, and makes further views by cloning itself.
 * Show fills everything and ends in ShowExp, which can also be called alone to move just the bar.
 */
#include "game/progression/cards/item_upgrade.h"

#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/tables/data_table_extension.h"
#include "game/foundation/tables/progression_rows.h"
#include "game/foundation/utilities/collections.h"
#include "game/presentation/widgets/ui_sprites.h"
#include "game/progression/cards/card_state.h"

namespace fh {
namespace {

constexpr float kUnownedStarShade = 155 / 255.f;

}  // namespace

void ItemUpgrade::Describe(Fields& fields) {
  FIELD(levelBg);
  FIELD(level);
  FIELD(progress);
  FIELD(progressLv);
  FIELD(newObj);
  FIELD(frame);
  FIELD(icon);
  FIELD(star);
  FIELD(curName);
  FIELD(curTex);
  FIELD(frames);
}

// The clone is named and activated before it is filled, and the template itself stays unchanged.
ItemUpgrade& ItemUpgrade::CopyFor(const CardState& card, Object& parent) const {
  Object& copy = GetObject().CloneInactive(&parent);
  copy.SetName(fmt::format("Card{}", card.id));
  copy.SetActive(true);
  auto& view = copy.Require<ItemUpgrade>();
  view.Show(card);
  return view;
}

void ItemUpgrade::Show(const CardState& card) {
  const DRCardInfo* row = Table<DRCardInfo>().GetDataRow(card.id);
  // An id without a row leaves the view exactly as it was.
  if (row == nullptr) return;
  const UISprites& sprites = *UISprites::Instance();
  // Frames count from quality 1, so quality 3 takes index 2, while upgradeLv is indexed by the
  // quality itself.
  frame->SetSprite(ItemOr(frames, row->Quality - 1, frame->GetSprite()));
  icon->SetSprite(ItemOr(sprites.upgradeIcon, card.id, sprites.UnknowSprites));
  star->SetSprite(ItemOr(sprites.upgradeLv, row->Quality, sprites.UnknowSprites));
  curName->SetKey(row->Name);
  curTex->SetText(card.EffectText());
  level->SetText(std::to_string(card.level));
  // Both marks are reset here, so a caller that wants the new mark or grey must set it after Show.
  newObj->SetActive(false);
  SetGrey(false);
  ShowExp(card, card.exp);
}

void ItemUpgrade::ShowExp(const CardState& card, float exp) {
  // 30 of 120 fills a quarter; without a next level the bar is full and nothing is divided by 0.
  progress->SetValue(card.needExp > 0 ? exp / card.needExp : 1);
  progressLv->GetObject().SetActive(card.needExp > 0);
  progressLv->SetText(fmt::format("{}/{}", static_cast<int>(exp), card.needExp));
}

void ItemUpgrade::SetGrey(bool is_grey) {
  frame->SetGrey(is_grey);
  icon->SetGrey(is_grey);
  star->SetColor(is_grey ? Color{kUnownedStarShade, kUnownedStarShade, kUnownedStarShade} : Color{});
}

void EmptyCardList(Object& list) {
  for (const auto& child : list.Children()) {
    child->SetActive(false);
    child->Destroy();
  }
}

}  // namespace fh
