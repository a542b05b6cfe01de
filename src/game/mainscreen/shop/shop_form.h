// The shop: the two card boxes, gold and diamonds. It cannot be closed while it reveals a box's cards.
#pragma once

#include <vector>

#include "engine/core/run_state.h"
#include "game/mainscreen/shop/shop_boxes.h"
#include "game/presentation/forms/ugui_form.h"

namespace fh {

class Button;
class CardReveal;
class ScrollView;
class Text;

// Opens the shop only to reveal cards that were won elsewhere; it closes itself afterwards.
struct ShopFormData : Reference {
  std::vector<CardGain> cards;

  static Pooled<ShopFormData> Create(std::vector<CardGain> cards);
};

class ShopForm : public UGuiForm {
 public:
  // The tutorial sets this before the shop opens: one wood box is free, whatever the day's count.
  inline static RunState<bool> isGuideFree;

  void Describe(Fields& fields) override;
  void OnOpen(const UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnClose() override;
  void CloseForm(bool showAudio) override;

 private:
  bool IsRevealing() const;
  void UpdateBtnState();
  void GetBox1Award();

  void OnBox1();
  void OnBox2();
  void OnClickBox1View();
  void OnClickBox2View();
  void OnCloseAwardPanel();
  void OnClickClose() { CloseForm(false); }

  Ref<ScrollView> _scrollRect;
  Ref<Button> btnGoldBox;
  Ref<Text> goldBoxTxt;
  Ref<Object> box1BtnAd;
  Ref<Object> box1BtnFree;
  Ref<Object> box1BtnNo;
  Ref<Text> box1DescText;
  Ref<CardReveal> uiBox;

  bool closes_after_reveal_ = false;
};

}  // namespace fh
