/*
 * Lists the sprites, sprite lists and colours of UISprites as fields; a new member needs its line
 * here too, or templates cannot fill it.
 */
#include "game/presentation/widgets/ui_sprites.h"

namespace fh {

void UISprites::Describe(Fields& fields) {
  FIELD(SportSprites);
  FIELD(UnknowSprites);
  FIELD(SportCoachSprites);
  FIELD(MarketingSelect);
  FIELD(MarketingNoSelect);
  FIELD(VolumeBgs);
  FIELD(GreenVolumeBg);
  FIELD(RedVolumeBg);
  FIELD(RedTipColor);
  FIELD(GreenTipColor);
  FIELD(RebornBuildings);
  FIELD(RebornUnkonowBuilding);
  FIELD(OpenedSwitcher);
  FIELD(ClosedSwitcher);
  FIELD(SportTeamLogos);
  FIELD(SportTeamRankIcons);
  FIELD(SportMathTypeIcons);
  FIELD(upgradeIcon);
  FIELD(upgradeLv);
}

}  // namespace fh
