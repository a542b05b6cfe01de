// The rules of the shop's two card boxes. Opening one takes its price and credits its cards in one step, and
// a box that has no card to give takes nothing.
#pragma once

#include <vector>

#include "game/progression/cards/card_draw.h"

namespace fh {

// The ids of the BoxInfo table.
enum class BoxType { Wood, Gold };

namespace ShopBoxes {

int WoodBoxesLeft();
int GoldBoxPrice();
bool CanAffordGoldBox();
bool HasCards(BoxType box);

// Each gives no cards, and changes nothing, when the box cannot be had. A wood box costs one of today's.
std::vector<CardGain> OpenWoodBox();
std::vector<CardGain> OpenGoldBox();

// The two timers only feed the reminder. The shop's first opening ever starts them.
void InitShopTime();
// Notes which of them have run out.
void UpdateTimers();
// No wood box has been opened since its timer last ran out.
bool CanGetFree();
// For the tutorial: a wood box is ready, however many have been opened today.
void OfferWoodBox();

// Whether the card form reminds the player of the shop.
bool RedShop();

}  // namespace ShopBoxes
}  // namespace fh
