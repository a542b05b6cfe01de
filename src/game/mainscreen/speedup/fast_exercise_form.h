// The offer of the boost that speeds up the sports. However it is declined, its button returns after a pause.
#pragma once

#include "game/mainscreen/ads/video_offer_form.h"

namespace fh {

class Text;

class FastExerciseForm final : public VideoOfferForm {
 public:
  void Describe(Fields& fields) override;
  void OnOpen(const UserData& userData) override;
  void CloseForm(bool showAudio) override;

 private:
  std::string Placement() const override { return "speed"; }
  void Grant() override;

  Ref<Text> m_TextIntroduce;
  Ref<Text> m_ProfitText;
};

}  // namespace fh
