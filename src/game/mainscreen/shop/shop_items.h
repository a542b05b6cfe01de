// What the shop sells beside boxes. Its template gives each item's amounts.
#pragma once

#include "engine/objects/component.h"

namespace fh {

class Button;
class Text;

// So many minutes of the venue's profit, for diamonds. It pays the amount that it shows.
class ShopCashItem : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void Update() override;

 private:
  void OnClick();

  int timeMinutes = 0;
  int diamond = 0;
  Ref<Text> timeText;
  Ref<Text> cashText;
  Ref<Text> diamondText;
  Ref<Button> button;
  double _cash = 0;
};

class ShopDiamondItem : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;

 private:
  void OnClick();

  int diamond = 0;
  Ref<Text> diamondText;
  Ref<Button> button;
};

}  // namespace fh
