// The sign over a group sport, which names the phase and counts its seconds down.
#pragma once

#include <string_view>

#include "engine/objects/component.h"

namespace fh {

class Text;

class SportTimeText final : public Component {
 public:
  void SetTime(float time, std::string_view dKey);

  void Describe(Fields& fields) override;
  void OnEnable() override { SetTime(0, "MultiSportWaiting"); }
  void Update() override;

 private:
  void Refresh();

  Ref<Text> text;
  Ref<Text> dText;

  float _leftTime = 0;
  double _time = 0;  // of the last refresh
};

}  // namespace fh
