// The offer at the end of a good cheer cycle: gold that brings what its taps paid up to a multiple.
#pragma once

#include <vector>

#include "game/mainscreen/ads/video_offer_form.h"
#include "game/sports/sport_enum.h"

namespace fh {

class Text;

struct SpectatorFormData : Reference {
  static Pooled<SpectatorFormData> Create(fh::SportEnum sportEnum, int clickCount);

  fh::SportEnum SportEnum = fh::SportEnum::None;
  int ClickCount = 0;
};

class SpectatorForm final : public VideoOfferForm {
 public:
  void Describe(Fields& fields) override;
  void OnOpen(const UserData& userData) override;

 private:
  std::string Placement() const override { return "spectator"; }
  void Grant() override;
  void OnClickCloseBtn() { CloseForm(true); }

  // Both hold gold.
  Ref<Text> diamondText;
  double _diamond = 0;
  Ref<Text> infoText;
  std::vector<Ref<Text>> claimTexts;
};

}  // namespace fh
