/*
 * Answers what level and experience a card has from two maps keyed by card id, and names the
 * fields that make up this setting.
 */
#include "game/foundation/settings/second_common_setting.h"

#include "engine/objects/fields.h"
#include "game/foundation/utilities/collections.h"

namespace fh {

// The lookup leaves the map as it is, so asking about an unlisted card adds no entry.
int SecondCommonSetting::GetupgradeLv(const std::string& cardId) const {
  return ValueOrZero(upgradeLv, cardId);
}

int SecondCommonSetting::GetupgradeExp(const std::string& cardId) const {
  return ValueOrZero(upgradeExp, cardId);
}

void SecondCommonSetting::Describe(Fields& fields) {
  FIELD(upgradeLv);
  FIELD(upgradeExp);
  FIELD(Game_OpenShopBoxFree);
  FIELD(Game_OpenShopBox);
  FIELD(Game_OpenShopBoxCanGetFree);
  FIELD(Game_FreeBoxLitmit);
  FIELD(Game_OpenShopBoxCanGet);
  FIELD(Game_GuideFree);
  FIELD(Game_NewShowCards);
}

}  // namespace fh
