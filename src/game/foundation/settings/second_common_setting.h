// What is saved of the cards and the shop's boxes.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/foundation/settings/base_setting_object.h"

namespace fh {

struct SecondCommonSetting : SettingObject<SecondCommonSetting> {
  static constexpr char settingName[] = "Setting.SecondCommonSetting";

  // By card id, in decimal.
  std::map<std::string, int> upgradeLv;
  std::map<std::string, int> upgradeExp;
  // DateTime texts: the last wood box, and the start of the gold box's timer.
  std::optional<std::string> Game_OpenShopBoxFree;
  std::optional<std::string> Game_OpenShopBox;
  // Flags of 0 or 1.
  int Game_OpenShopBoxCanGetFree = 0;  // a wood box is ready
  int Game_FreeBoxLitmit = 0;          // the day's wood boxes have been used up
  int Game_OpenShopBoxCanGet = 0;      // the gold box's timer has run out
  int Game_GuideFree = 0;
  std::vector<int> Game_NewShowCards;  // not yet seen in the card form

  // 0 for a card that is not listed.
  int GetupgradeLv(const std::string& cardId) const;
  int GetupgradeExp(const std::string& cardId) const;

  void Describe(Fields& fields) override;
};

}  // namespace fh
