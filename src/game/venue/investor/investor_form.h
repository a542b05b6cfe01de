// The investor's offer of gold. However it closes, he leaves.
#pragma once

#include "game/mainscreen/ads/video_offer_form.h"

namespace fh {

class Text;

class InvestorForm final : public VideoOfferForm {
 public:
  void Describe(Fields& fields) override;
  void OnOpen(const UserData& userData) override;
  void CloseForm(bool showAudio) override;

 private:
  std::string Placement() const override { return "investor_cash"; }
  void Grant() override;

  Ref<Text> m_ProfitText;
  double m_Profit = 0;
};

}  // namespace fh
