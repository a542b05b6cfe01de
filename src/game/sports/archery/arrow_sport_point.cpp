/*
 * Runs a game at one lane and keeps the arrow count on its board. OnSportPoint chooses between the
 * base class's game and ShootInPerson, in which the athlete stands at the lane without a separate
 * figure. BeginPlay resets the score and starts the timer that raises it, and EndPlay stops that
 * timer, so the two belong together. The score reaches the equipment only through SetScore.
 */
#include "game/sports/archery/arrow_sport_point.h"

#include "engine/core/log.h"
#include "engine/tweens/tween.h"
#include "engine/ui/text.h"
#include "game/foundation/localization/localization_mgr_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/goal_settings.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/presentation/effects/effect_entities.h"
#include "game/presentation/entities/entity_extension.h"
#include "game/presentation/entities/entity_id.h"
#include "game/sports/building/change_of_clothes.h"
#include "game/sports/manager/sport_mgr_component.h"
#include "game/venue/customers/customer.h"

namespace fh {
namespace {

constexpr char kScoreTimer[] = "AddScore";
// The tutorial's customer does not keep the player waiting.
constexpr float kGuideTimeFactor = 0.25f;
constexpr float kFamousHeight = 0.3719285f;
constexpr float kStepUpSeconds = 0.35f;

}  // namespace

void ArrowSportPoint::Describe(Fields& fields) {
  BaseSingleSportPoint::Describe(fields);
  FIELD(ArrowOnceTime);
}

void ArrowSportPoint::Clear() {
  BaseSingleSportPoint::Clear();
  SetScore(0);
}

Routine ArrowSportPoint::OnSportPoint(Ref<Customer> customer, float time) {
  GuideSetting& guide = GameEntry::SettingMgr().Guide;
  guide.FirstCustomerPrepareArrow = true;
  // The boost is tested first, so while it runs a famous athlete also takes the base game, and the
  // pop word and the FirstCustomerArrowed flag are left out.
  if (GameEntry::SportsMgr().IsFastExercise()) {
    co_await BaseSingleSportPoint::OnSportPoint(customer, time);
  } else if (customer->HumanEnum() == HumanEnum::Famous) {
    co_await ShootInPerson(customer, time);
  } else {
    // For the guide customer a game of 20 seconds lasts 5.
    co_await BaseSingleSportPoint::OnSportPoint(customer,
                                                customer->IsGuideCustomer ? time * kGuideTimeFactor : time);
    customer->ShowPopWord(GameEntry::LocalizationMgr().GetString("Dialogue4"), 0);
    guide.FirstCustomerArrowed = true;
  }
  // All three branches end here, so the board is back at zero for the next player.
  SetScore(0);
}

Routine ArrowSportPoint::ShootInPerson(Ref<Customer> famous, float time) {
  Tween::Move(famous->GetObject(), Flat(CustomerPosition()) + kUp * kFamousHeight, kStepUpSeconds);
  Tween::LocalRotate(famous->GetObject(), EulerAngles(CustomerRotation()), kStepUpSeconds);
  // As long as the move and the turn above, so the game begins only when the athlete stands in
  // place.
  co_await Seconds(kStepUpSeconds);

  // There is no figure to pass, since the athlete plays the animation. The returned entity is kept
  // because this routine has to hide it after the game.
  const std::optional<int> circle = BeginPlay(nullptr, time);
  Log::Debug("{}", PropAnimation());
  famous->SetAnimation(PropAnimation());
  co_await Seconds(time);

  EndPlay();
  EntityExtension::HideOrDropEntity(circle);
  ShowDressEffect(famous->Position());
  famous->SetIdle();
  // Holds back the end of the routine, and with it the score reset in OnSportPoint, until the
  // effect has had its time.
  co_await Seconds(ChangeOfClothes::kPuff);
}

std::optional<int> ArrowSportPoint::ShowFigure(HumanEnum look) const {
  return ShowSingleFigure(EntityId::ArrowAnimation, PropAnimation(), look);
}

std::optional<int> ArrowSportPoint::BeginPlay(Object* figure, float time) {
  SetScore(0);
  // The first arrow counts after a full interval, not at the start. At 3.01 seconds each, a game
  // of 10 seconds reaches 3, at 3.01, 6.02 and 9.03.
  RepeatTimer(kScoreTimer, ArrowOnceTime, ArrowOnceTime, [this] { SetScore(score + 1); });
  return BaseSingleSportPoint::BeginPlay(figure, time);
}

void ArrowSportPoint::EndPlay() { CancelTimer(kScoreTimer); }

void ArrowSportPoint::SetScore(int arrows) {
  score = arrows;
  // The count is kept even when the equipment is absent or of another type; then there is just no
  // board to write to.
  if (const auto board = m_Equipment.As<ArrowSportEquipment>()) board->SetScore(score);
}

void ArrowSportEquipment::Describe(Fields& fields) { OPTIONAL_FIELD(m_Score); }

void ArrowSportEquipment::SetScore(int score) const {
  // Pads to two digits, so 7 reads 07, while 100 keeps all three. The text is an optional field,
  // hence the check.
  if (m_Score) m_Score->SetText(fmt::format("{:02}", score));
}

void ArrowSportEquipment2::Describe(Fields& fields) {
  ArrowSportEquipment::Describe(fields);
  FIELD(m_Equip1);
  FIELD(m_Equip2);
}

void ArrowSportEquipment2::SetId(int id) {
  // The base call clears the old score; without it a pooled board would keep it.
  ArrowSportEquipment::SetId(id);
  // Lanes 1 and 3 show the first model, lanes 2 and 4 the second.
  m_Equip1->SetActive(id % 2 == 1);
  m_Equip2->SetActive(id % 2 == 0);
}

}  // namespace fh
