// The factor by which the double income and the perks that the player holds multiply every profit.
#pragma once

namespace fh {

class ProfitMultiple {
 public:
  // While one of these lives, profits are worked out as if no double income ran.
  class IngoreDoubleAd {
   public:
    IngoreDoubleAd();
    IngoreDoubleAd(const IngoreDoubleAd&) = delete;
    IngoreDoubleAd& operator=(const IngoreDoubleAd&) = delete;
    ~IngoreDoubleAd();
  };

  // At least 1.
  static float GetProfitExtraMultiple();
};

}  // namespace fh
