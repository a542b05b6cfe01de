// The rules of the prize wheel: the day's spins, the draw, and what each sector pays.
#pragma once

#include <optional>
#include <vector>

#include "engine/math/math.h"
#include "game/progression/cards/card_draw.h"

namespace fh {

// The numbers of the table's Type column.
enum class PrizeKind { Gold, Diamonds, Chest };

struct WheelPrize {
  PrizeKind kind = PrizeKind::Gold;
  int icon = 0;
  // Of gold, diamonds or cards.
  double amount = 0;
  int expPerCard = 0;
};

namespace PrizeWheel {

int SpinsLeft();
void CountSpin();

int DrawSector();
// As it would pay now. None for a sector that the table lacks, or whose kind is unknown.
std::optional<WheelPrize> PrizeOf(int sector);
// Gold and diamonds fly from that place. Gives the cards of a chest.
std::vector<CardGain> Pay(const WheelPrize& prize, Vec3 from);

}  // namespace PrizeWheel
}  // namespace fh
