/*
 * Places the athlete, shows the effect and holds them idle for two seconds; then the timer hides
 * the effect and FamousGoToRest begins their round. Until it fires, no rest routine has been
 * started here.
 */
#include "game/venue/famous/famous_entity_logic.h"

#include "game/venue/famous/base_famous.h"

namespace fh {
namespace {

constexpr double kAppearSeconds = 2;

}  // namespace

void FamousEntityLogic::OnShow(const UserData& userData) {
  PersonEntityLogic::OnShow(userData);
  const Ref<BaseFamous> famous = GetObject().Require<BaseFamous>();
  famous->SetState(CustomerState::InSide);
  famous->Init();
  famous->SetFamousPosition();
  famous->ShowEffect().SetActive(true);
  famous->SetIdle();
  StartTimer("DelayFunc", kAppearSeconds, [famous] {
    famous->ShowEffect().SetActive(false);
    famous->FamousGoToRest();
  });
}

}  // namespace fh
