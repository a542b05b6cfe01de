// The prize wheel. From a watched video until its prize has been taken it can neither be spun again nor
// closed. A prize is paid once: when the reward form closes, or sooner if the game is saved, so that no save
// holds a counted spin without it.
#pragma once

#include <optional>
#include <vector>

#include "engine/tweens/tween.h"
#include "engine/ui/sprite.h"
#include "game/mainscreen/wheel/prize_wheel.h"
#include "game/presentation/forms/ugui_form.h"

namespace fh {

class Animator;
class Button;
class Image;
class Text;

class TurntableForm : public UGuiForm {
 public:
  void Describe(Fields& fields) override;
  void OnInit() override;
  void OnOpen(const UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnClose() override;
  void CloseForm(bool showAudio) override;

  // From the spin's video until its prize has been taken, in the wheel that is open, if any.
  static bool IsSpinning();

 private:
  void ShowSectors();
  void ShowSpinsLeft();
  void SetAngle(float degrees);

  void BtnWatch();
  void BtnClose() { CloseForm(true); }
  void WatchAdCallBack();
  void HandOutPrize(int sector);
  void PayOwedPrize(Vec3 from);
  void TakePrize(Vec3 from);

  Ref<Object> turn;
  // The lamps and the pointer.
  Ref<Animator> trim;
  std::vector<Ref<Image>> rewardIma;
  std::vector<Ref<Text>> rewardNumber;
  // By the table's Icon, and by prize kind.
  std::vector<Sprite> spr;
  std::vector<Sprite> money;
  Ref<Object> m_BtnWatch;
  Ref<Text> reloadTime;
  Ref<Text> m_LeftCounter;
  Ref<Object> m_CantSpin;

  bool IsTurnning = false;
  float angle_ = 0;
  Tween spin_;
  std::optional<WheelPrize> owed_;
  // Credited, and still to be revealed.
  std::vector<CardGain> won_cards_;
};

}  // namespace fh
