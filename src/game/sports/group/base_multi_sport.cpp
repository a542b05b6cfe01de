/*
 * Drives group games with one chain of coroutines that the queue and the places take part in. A
 * customer reaching the queue starts PlayGames if it is not running, then waits in IsArrived until
 * the choice of players puts them in m_SportCustomers. Their place sends them to their spot, and
 * the callback on arrival raises arrivedCustomerNum, which DoSporting waits on before it starts.
 * ForgetGame resets the player list, the count, the stage and the show's start time together.
 */
#include "game/sports/group/base_multi_sport.h"

#include <limits>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/box_collider.h"
#include "engine/time/time.h"
#include "framework/entities/entity_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/tables/data_table_mgr_component.h"
#include "game/foundation/utilities/unit_utils.h"
#include "game/presentation/camera/camera_action_mgr.h"
#include "game/presentation/effects/pop_cash.h"
#include "game/presentation/entities/entity_extension.h"
#include "game/presentation/floating_numbers/hud_manager.h"
#include "game/presentation/taps/base_click_eventer.h"
#include "game/sports/building/change_of_clothes.h"
#include "game/sports/figures/multi_sport_animation.h"
#include "game/sports/group/sport_time_text.h"
#include "game/sports/manager/sport_mgr_component.h"
#include "game/sports/sport_events.h"
#include "game/venue/customers/customer.h"

namespace fh {
namespace {

constexpr double kChangeBackSeconds = 0.5;

}  // namespace

void BaseMultiSport::Describe(Fields& fields) {
  BaseSport::Describe(fields);
  FIELD(fastExerciseEffect);
  FIELD(timeText);
}

void BaseMultiSport::OnCreate() {
  BaseSport::OnCreate();
  // The box that takes the taps also serves as the bounds of the building for the view test in
  // Update.
  boxCollider = ClickEventer().GetObject().Require<BoxCollider>();
}

void BaseMultiSport::OnDisable() {
  BaseSport::OnDisable();
  ForgetGame();
}

void BaseMultiSport::Clear() {
  BaseSport::Clear();
  ForgetGame();
}

// Sets the stage to None, the one value at which CheckDelayCoroutine starts a new loop.
void BaseMultiSport::ForgetGame() {
  m_SportCustomers.clear();
  arrivedCustomerNum = 0;
  sport_stage_ = MultiSportStage::None;
  _sportingTime.reset();
}

void BaseMultiSport::GoTo(Ref<Customer> customer) {
  // Noted when the customer is sent, not after playing, so GetLineUpMinSport will not pick this
  // sport for them again.
  customer->SportedEnums.push_back(SportEnum());
  LineUpPoint().GoTo(customer);
}

float BaseMultiSport::WaitingTime() const {
  const DRMulSportTime* row = GameEntry::DataTableMgr().GetMulSportTime(SportEnum());
  // An IntervalTime of 10 with a time factor of 0.5 gives a pause of 5 seconds; without a row
  // there is no pause.
  return row != nullptr ? row->IntervalTime * GameEntry::SportsMgr().GetTimeFactor(SportEnum()) : 0;
}

float BaseMultiSport::SportedTime() const {
  return _sportingTime ? static_cast<float>(Time::Now() - *_sportingTime) : -1;
}

bool BaseMultiSport::CanSport(const Customer& customer) const {
  // Between games both numbers are 0, and 0 < 0 fails, so the whole queue keeps waiting.
  return arrivedCustomerNum < SportingNum() && GetSportPointDestination(customer);
}

std::optional<Vec3> BaseMultiSport::GetSportPointDestination(const Customer& customer) const {
  for (const Player& player : m_SportCustomers) {
    if (player.customer == &customer) return player.spot;
  }
  return std::nullopt;
}

Vec3 BaseMultiSport::SpotOf(int index) const {
  // The figure's position is used when the show is loaded, so that the swap from customer to
  // figure does not jump. Otherwise the player stands at the sport point with the same index.
  const std::optional<Vec3> figure =
      animationsEntityLogic ? animationsEntityLogic->FigurePosition(index) : std::nullopt;
  return figure ? Flat(*figure) : SportPoints()[index]->CustomerPosition();
}

void BaseMultiSport::CheckDelayCoroutine() {
  if (sport_stage_ == MultiSportStage::None) StartRoutine(PlayGames());
}

Routine BaseMultiSport::PlayGames() {
  for (;;) {
    co_await DelayToDoSporting();
    // The list is still empty if no show row was found, and there is no game to play then.
    if (!IsSporting()) co_return;
    co_await DoSporting();
  }
}

Routine BaseMultiSport::DelayToDoSporting() {
  // Leaving None keeps later arrivals from starting a second loop beside this one.
  sport_stage_ = MultiSportStage::Wait;
  timeText->SetTime(WaitingTime(), "MultiSportWaiting");
  co_await Seconds(WaitingTime());
  while (LineUpPoint().LineUpNum() == 0) co_await NextFrame();

  // Four open places and six in the queue make a game of 4; four places and two in the queue make
  // a game of 2. The wait above ensures at least 1.
  const int count = std::min(static_cast<int>(OpendSportPoints().size()), LineUpPoint().LineUpNum());
  const auto head = LineUpPoint().LineupCustomers().begin();
  // Copied, so that the choice stays the same while the show loads over several frames, whatever
  // the queue does meanwhile.
  const std::vector<Ref<Customer>> chosen(head, head + count);
  // The row depends on the number of players, so each size of game can have its own show.
  const DRBaseSportAnimations* show = GameEntry::DataTableMgr().GetSportAnimations(SportEnum(), count);
  if (show == nullptr) {
    Log::Error("{} has no show for this game.", SportName(SportEnum()));
    Log::Error("The game has {} players.", count);
    co_return;
  }

  std::vector<HumanEnum> looks;
  for (const Ref<Customer>& customer : chosen) looks.push_back(customer->HumanEnum());
  const DRMultiSportStage* stage = GameEntry::DataTableMgr().GetDRMultiSportStage(SportEnum());
  const std::optional<int> show_id = EntityExtension::ShowEntity<MultiSportAnimationsEntityLogic>(
      show->EntityId,
      MultiSportAnimationsEntityLogicData::Create(std::move(looks), stage ? stage->PropId : -1));
  // A show that cannot be loaded is done without: the players then just stay in sight.
  while (show_id && GameEntry::Entity().IsLoadingEntity(*show_id)) co_await NextFrame();
  const Ref<Entity> entity = show_id ? GameEntry::Entity().GetEntity(*show_id) : nullptr;
  animationsEntityLogic = entity ? entity->LogicAs<MultiSportAnimationsEntityLogic>() : nullptr;

  // The list's size before each push is the index of the new player: 0, then 1, and so on. This
  // must follow the loading, as SpotOf asks the show for positions, and it is what lets the chosen
  // customers leave the queue.
  for (const Ref<Customer>& customer : chosen) m_SportCustomers.push_back({customer, SpotOf(SportingNum())});
  Fire(MultiSportDetailedStage::Prepared);
}

Routine BaseMultiSport::DoSporting() {
  sport_stage_ = MultiSportStage::WaitForJoin;
  while (arrivedCustomerNum < SportingNum()) co_await NextFrame();

  // During a boost the game skips the show and lasts only for the effect, but it pays the same.
  if (GameEntry::SportsMgr().IsFastExercise()) {
    timeText->SetTime(0, "MultiSport");
    co_await DoAllChangeEffect(Constant::Game::EffectTime);
  } else {
    timeText->SetTime(SportTime(), "MultiSport");
    co_await Sporting(SportTime());
  }
  PayAll();
  co_await Seconds(Constant::Game::PosCashTime);

  sport_stage_ = MultiSportStage::GoOut;
  // The payment, the sending out and the End event all read the player list, so ForgetGame has to
  // come after them.
  OnAllSportEnd();
  Fire(MultiSportDetailedStage::End);
  ForgetGame();
  for (const Ref<BaseSportPoint>& place : OpendSportPoints()) place->IsOccupyed = false;
  // ForgetGame has just set None. No co_await stands between the two, so no arriving customer can
  // see None and start another loop while this one goes on.
  sport_stage_ = MultiSportStage::End;
}

// The players stay visible here, and the show, which was loaded for its spots, is hidden without
// being played.
Routine BaseMultiSport::DoAllChangeEffect(float time) {
  AllChange();
  PuffAtAll();
  co_await Seconds(time);
  HideShow();
}

Routine BaseMultiSport::Sporting(float time) {
  AllChange();
  co_await Seconds(ChangeOfClothes::kFumble);
  Fire(MultiSportDetailedStage::StartEffect);
  PuffAtAll();
  co_await Seconds(ChangeOfClothes::kPuff);

  if (animationsEntityLogic) {
    // The players are hidden only when there are figures to take their place.
    SetAllVisible(false);
    animationsEntityLogic->SetVisible(true);
    SetShowAnimated(true);
    animationsEntityLogic->Play();
  }
  // From here on, Update switches the show's animation by whether the building is in view.
  _sportingTime = Time::Now();
  sport_stage_ = MultiSportStage::Sporting;
  Fire(MultiSportDetailedStage::Show);
  co_await Seconds(time);

  sport_stage_ = MultiSportStage::SportingEnd;
  // Cleared before the show is hidden, so that Update no longer touches its animation.
  _sportingTime.reset();
  HideShow();
  Fire(MultiSportDetailedStage::Hide);
  PuffAtAll();
  Fire(MultiSportDetailedStage::EndEffect);
  co_await Seconds(ChangeOfClothes::kSettle);

  // The players come back while the puff covers the spot, and change their clothes in sight.
  SetAllVisible(true);
  AllChange();
  co_await Seconds(kChangeBackSeconds);
}

// With a profit of 50 and four players, 200 is added at once, while each player shows a 50 of
// their own.
void BaseMultiSport::PayAll() const {
  const double one = GameEntry::SportsMgr().GetOneProfit(SportEnum());
  GameEntry::SettingMgr().Common.AddGoldCoin(one * SportingNum());
  CountCustomers(SportingNum(), std::numeric_limits<int>::max());

  const std::string amount = ToUString(one);
  std::vector<Vec3> heads;
  for (const Player& player : m_SportCustomers) {
    // The list of heads is empty only for the first player, so the sound plays once and not once
    // per player.
    ShowPopCash(amount, player.customer->Position(), /*useHUD=*/true, /*useAudio=*/heads.empty());
    heads.push_back(player.customer->Position() + kAboveHead);
  }
  HUDManager::Instance()->PushText(amount, heads);
}

void BaseMultiSport::OnAllSportEnd() {
  // At most one player is picked; -1 matches no index, so then nobody is.
  const int thirsty =
      Random::Chance(Constant::Game::WaterDispenserRatio) ? Random::Int(0, SportingNum()) : -1;
  for (int index = 0; const Player& player : m_SportCustomers) Dismiss(player.customer, index++ == thirsty);
}

// The show is the heaviest thing in a sport, so it stands still while the building is out of view.
void BaseMultiSport::Update() {
  BaseSport::Update();
  if (!_sportingTime) return;
  const bool is_in_view = CameraActionMgr::Instance()->Planes().Intersects(boxCollider->WorldBounds());
  // Acts only when the view changes, not on every frame.
  if (is_in_view != IsShowAnimation) SetShowAnimated(is_in_view);
}

void BaseMultiSport::SetShowAnimated(bool is_animated) {
  IsShowAnimation = is_animated;
  if (animationsEntityLogic) animationsEntityLogic->SetAnimated(is_animated);
}

void BaseMultiSport::HideShow() {
  if (animationsEntityLogic) GameEntry::Entity().HideEntity(animationsEntityLogic->GetEntity());
}

void BaseMultiSport::Fire(MultiSportDetailedStage stage) const {
  GameEntry::Event().Fire(MultiSportStageChangeEventArgs::Create(SportEnum(), stage, SportingNum()));
}

void BaseMultiSport::AllChange() const {
  for (const Player& player : m_SportCustomers)
    player.customer->SetAnimation(Constant::CustomerAnimation::Change);
}

void BaseMultiSport::PuffAtAll() const {
  for (const Player& player : m_SportCustomers) ShowDressEffect(player.customer->Position());
}

void BaseMultiSport::SetAllVisible(bool is_visible) const {
  for (const Player& player : m_SportCustomers) player.customer->GetObject().SetActive(is_visible);
}

void BaseMultiSport::UpdateArtOnOpend(const DRSportStage&) { timeText->GetObject().SetActive(true); }

void BaseMultiSport::UpdateArtOnClosed() { timeText->GetObject().SetActive(false); }

void BaseMultiSport::SetFastExerciseShown(bool is_shown) { fastExerciseEffect->SetActive(is_shown); }

void BaseMultiSportPoint::Describe(Fields& fields) {
  BaseSportPoint::Describe(fields);
  FIELD(multiSport);
}

void BaseMultiSportPoint::GoTo(Ref<Customer> customer) {
  const std::optional<Vec3> spot = multiSport->GetSportPointDestination(*customer);
  if (!spot) {
    customer->GoToNextSportAngry();
    return;
  }
  // Marked before the walk begins, so that the next player is given another place.
  IsOccupyed = true;
  // The walk has two legs, first the entrance and then the spot, and only the end of the second
  // counts as an arrival. The spot is captured by value because this method has returned by then.
  multiSport->GoToEnter(customer, [this, spot](Ref<Customer> player) {
    player->SetDestination(*spot, [this](Ref<Customer>) { multiSport->OnCustomerArriveSportPoint(); });
  });
}

void BaseMultiSportLineUpPoint::Describe(Fields& fields) {
  BaseSportLineUpPoint::Describe(fields);
  FIELD(multiSport);
}

Routine BaseMultiSportLineUpPoint::IsArrived(Ref<Customer> customer) {
  // Called on every arrival, but it has an effect only while the stage is None.
  multiSport->CheckDelayCoroutine();
  while (!multiSport->CanSport(*customer) || !multiSport->GetFreeSportPoint()) co_await NextFrame();
  multiSport->GetFreeSportPoint()->GoTo(customer);
}

}  // namespace fh
