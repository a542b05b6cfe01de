// The base of a modal form that offers one reward for a video, or for nothing once ads are removed. However
// often its button is pressed, the reward is granted at most once for each opening.
#pragma once

#include <string>
#include <string_view>

#include "game/presentation/forms/ugui_form.h"

namespace fh {

class BuyRemoveADPanel;

class VideoOfferForm : public UGuiForm {
 public:
  void OnOpen(const UserData& userData) override;
  void OnReveal() override;
  void OnClose() override;

 protected:
  virtual std::string Placement() const = 0;
  virtual void Grant() = 0;

  // The names that the form's template gives the video button, the free button and the remove-ads panel.
  void DescribeOffer(Fields& fields, std::string_view video_button = "m_Btn",
                     std::string_view free_button = "m_Btn2", std::string_view panel = "_adPanel");
  // For the line that the panel shows once ads are removed.
  void NameReward(const std::string& name);
  void OnClickGet();
  void OnClickCancel() { CloseForm(true); }

  bool IsGranted() const { return is_granted_; }
  // Where gold flies from.
  Vec3 ButtonPosition() const { return m_Btn2->Position(); }

 private:
  void RefreshButtons();

  Ref<Object> m_Btn;
  Ref<Object> m_Btn2;
  Ref<BuyRemoveADPanel> _adPanel;
  bool is_granted_ = false;
};

}  // namespace fh
