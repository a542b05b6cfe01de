// Something that the player could buy, as its button shows it.
#pragma once

#include <string>

namespace fh {

struct Offer {
  // 0 when there is nothing more to buy.
  double price = 0;
  std::string priceText;
  // The wallet covers the price, and nothing else stands in the way.
  bool canBuy = false;

  static Offer ForGold(double price);
  static Offer ForDiamonds(int price);

  template <class PriceButton>
  void ShowOn(PriceButton& button) const {
    button.SetInteractable(price > 0);
    button.SetPressable(canBuy);
    button.SetText(priceText);
  }
};

}  // namespace fh
