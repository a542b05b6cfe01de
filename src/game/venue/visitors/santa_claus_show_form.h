// Santa Claus close up. He goes through his tricks in a round, and a tap skips to the next.
#pragma once

#include "game/presentation/forms/ugui_form.h"

namespace fh {

class Animator;

class SantaClausShowForm final : public UGuiForm {
 public:
  void Describe(Fields& fields) override;
  void OnOpen(const UserData& userData) override;
  void OnClose() override;

 private:
  void PlayFrom(int step);
  Routine PlayAnimations();
  void OnClickSantaClaus();
  void OnClickClose() { CloseForm(true); }

  Ref<Animator> animator;
  int index = 0;
  RoutineHandle playing_;
};

}  // namespace fh
