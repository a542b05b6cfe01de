// A tap on a built sport opens its upgrade form; one on its empty lot opens the office, where it can be
// built.
#pragma once

#include "game/presentation/taps/base_click_eventer.h"
#include "game/sports/sport_enum.h"

namespace fh {

class SportClickEventer final : public BaseClickEventer {
 public:
  void OnClick() override;

  void Describe(Fields& fields) override { FIELD(SportEnum); }

 private:
  void PointDownAction() override { ShowPressed(true); }
  void PointUpAction() override { ShowPressed(false); }
  void ShowPressed(bool is_pressed) const;

  fh::SportEnum SportEnum{};
};

}  // namespace fh
