// A speech bubble that follows a person for a few seconds.
#pragma once

#include <string>

#include "game/presentation/effects/effect_entities.h"

namespace fh {

class Text;

struct PopWordEntityLogicData : Reference {
  static Pooled<PopWordEntityLogicData> Create(std::string content, int parentSerialId);

  std::string Content;
  int ParentSerialId = 0;
};

struct PopWord final : Component {
  void Describe(Fields& fields) override;

  Ref<Text> text;
};

class PopWordEntityLogic final : public FollowerEntityLogic {
 public:
  void OnShow(const UserData& userData) override;
};

}  // namespace fh
