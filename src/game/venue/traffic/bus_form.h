// The offer of a busload of customers for a video. However it closes, the next offer is a minute away.
#pragma once

#include "game/mainscreen/ads/video_offer_form.h"

namespace fh {

class Text;

class BusForm final : public VideoOfferForm {
 public:
  void Describe(Fields& fields) override;
  void OnOpen(const UserData& userData) override;
  void CloseForm(bool showAudio) override;

 private:
  std::string Placement() const override { return "custom"; }
  void Grant() override;

  Ref<Text> m_Text;
  int m_CustomerNum = 0;
};

}  // namespace fh
