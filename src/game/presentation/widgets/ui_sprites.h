// The pictures and colours that forms choose between while the game runs.
#pragma once

#include <vector>

#include "engine/objects/singleton.h"
#include "engine/ui/sprite.h"
#include "game/sports/sport_enum.h"

namespace fh {

class UISprites : public Singleton<UISprites> {
 public:
  void Describe(Fields& fields) override;

  const Sprite& SportSprite(SportEnum sport) const { return SportSprites.at(SportNumber(sport) - 1); }

  // By sport number - 1.
  std::vector<Sprite> SportSprites;
  Sprite UnknowSprites;
  std::vector<Sprite> SportCoachSprites;
  Sprite MarketingSelect;
  Sprite MarketingNoSelect;
  std::vector<Sprite> VolumeBgs;
  Sprite GreenVolumeBg;
  Sprite RedVolumeBg;
  Color RedTipColor;
  Color GreenTipColor;
  // By rebirth level - 1.
  std::vector<Sprite> RebornBuildings;
  Sprite RebornUnkonowBuilding;
  Sprite OpenedSwitcher;
  Sprite ClosedSwitcher;
  // By logo id - 1, by rank - 1, and by the team sport's Index - 1.
  std::vector<Sprite> SportTeamLogos;
  std::vector<Sprite> SportTeamRankIcons;
  std::vector<Sprite> SportMathTypeIcons;
  // By card id, and by card quality.
  std::vector<Sprite> upgradeIcon;
  std::vector<Sprite> upgradeLv;
};

}  // namespace fh
