// The sports' clothing: for each kind of kit and each of the four looks, a material for every outfit.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/drawing/material.h"
#include "engine/objects/singleton.h"
#include "game/sports/sport_enum.h"

namespace fh {

using MaterialList = std::vector<std::shared_ptr<Material>>;

struct SportKit {
  // Any look but the four gets the first one's.
  const MaterialList& For(HumanEnum look) const {
    if (look == HumanEnum::WhiteWoman) return WhiteWoman;
    if (look == HumanEnum::BlackMan) return BlackMan;
    return look == HumanEnum::BlackWoman ? BlackWoman : WhiteMan;
  }

  void Describe(Fields& fields) {
    FIELD(WhiteMan);
    FIELD(WhiteWoman);
    FIELD(BlackMan);
    FIELD(BlackWoman);
  }

  MaterialList WhiteMan, WhiteWoman, BlackMan, BlackWoman;
};

class Materials final : public Singleton<Materials> {
 public:
  // "arrow", "basketball", "diving", "footballShoumen" (the goalkeeper's) and so on.
  const SportKit& Kit(const std::string& kind) const {
    if (!kits.contains(kind)) throw std::out_of_range("there is no sport kit '" + kind + "'");
    return kits.at(kind);
  }

  void Describe(Fields& fields) override { FIELD(kits); }

 private:
  std::map<std::string, SportKit> kits;
};

}  // namespace fh
