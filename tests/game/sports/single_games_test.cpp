#include <map>

#include "engine/animation/animator.h"
#include "engine/drawing/renderer.h"
#include "engine/time/time.h"
#include "framework/entities/entity_component.h"
#include "framework/events/event_component.h"
#include "game/foundation/constants.h"
#include "game/foundation/settings/goal_settings.h"
#include "game/foundation/tables/asset_rows.h"
#include "game/foundation/tables/content_row.h"
#include "game/presentation/entities/entity_extension.h"
#include "game/presentation/entities/entity_id.h"
#include "game/sports/figures/single_sport_animation.h"
#include "game/sports/figures/sport_animation_human.h"
#include "game/sports/sport_events.h"
#include "game/sports/sports_test.h"
#include "game/venue/famous/base_famous.h"
#include "game/venue/water/water_dispenser.h"

namespace fh {
namespace {

using Archery = SportsTest;
constexpr SportEnum kArrow = SportEnum::Arrow;

TEST_F(Archery, AFigureShootsForTheCustomerTheBoardCountsAndTheGamePaysOnce) {
  StartQuiet();
  Edit(Tables().GetDRSportTime(kArrow)).Time = 6.1f;
  const Ref<Customer> customer = Send(kArrow);
  ASSERT_TRUE(WaitUntil([] { return IsShown("ArrowAnimation"); }));
  EXPECT_FALSE(customer->GetObject().IsActive());

  Wait(2.9);
  EXPECT_EQ(TextOf("m_Score"), "00");
  const Object& arrow = *FindActive("ArrowAnimation/Arrow");
  EXPECT_LT(HorizontalDistance(arrow.Position(), FindActive("m_Score")->Position()), 0.6f);
  Wait(3.15);
  EXPECT_EQ(TextOf("m_Score"), "02");

  EXPECT_NEAR(NextPayment(kArrow), Sports().GetOneProfit(kArrow), 0.5);
  EXPECT_EQ(TextOf("m_Score"), "00");
  EXPECT_TRUE(customer->GetObject().IsActive());
  EXPECT_TRUE(GameEntry::SettingMgr().Guide.FirstCustomerArrowed);
  EXPECT_TRUE(WaitUntil([&] { return !customer; }, 90));
  EXPECT_EQ(Served(kArrow), 1);
}

TEST_F(Archery, AFullQueueTurnsTheNextCustomerAwayAndServesTheRest) {
  StartQuiet();
  const BaseSportLineUpPoint& line = Sport(kArrow).LineUpPoint();
  const int room = Sport(kArrow).EmptyOccupyNum();
  EXPECT_EQ(room, Constant::Game::DEFAULT_MAX_LINEUP + 1 + 1);
  for (int count = 0; count < room + 1; ++count) Send(kArrow);
  EXPECT_TRUE(WaitUntil([&] { return line.LineUpIsFull() && IsShown("AngryEffect"); }));
  EXPECT_TRUE(WaitUntil([] { return Customers().NormalCustomer().empty(); }, 300));
  EXPECT_EQ(Served(kArrow), room);
}

TEST_F(Archery, SomeoneWhoGoesFromTheCheckPointStraightToALaneIsNotCountedAsJoiningTheQueue) {
  StartQuiet();
  BaseSportLineUpPoint& line = Sport(kArrow).LineUpPoint();
  const Vec3 first_free = line.GetLineUpPoint();
  line.GoTo(Standing(line.CheckPoint().Position()));
  ASSERT_TRUE(WaitUntil([] { return Sport(kArrow).EmptySportPointNum() == 0; }));
  EXPECT_EQ(line.LineUpNum(), 0);
  EXPECT_EQ(line.GetLineUpPoint(), first_free);
}

TEST_F(Archery, DuringTheBoostAGameIsAChangeOfClothesAndPaysTheSame) {
  StartQuiet();
  Sports().SetFastExercise();
  EXPECT_TRUE(IsShown("ArrowSport/fastExerciseEffect"));
  std::vector<double> times;
  GameEntry::Event().Subscribe<SingleSportStageChangeEventArgs>(
      &Sports(), [&](const auto&) { times.push_back(Time::Now()); });
  Send(kArrow);
  EXPECT_NEAR(NextPayment(kArrow), Sports().GetOneProfit(kArrow), 0.5);
  Step(2);
  ASSERT_EQ(times.size(), 2u);
  EXPECT_NEAR(times[1] - times[0], Constant::Game::EffectTime, 0.05);

  Wait(Tables().DrContent().SpeedUp);
  EXPECT_FALSE(Sports().IsFastExercise());
  EXPECT_FALSE(IsShown("ArrowSport/fastExerciseEffect"));
}

TEST_F(Archery, AGameWhoseFigureCannotBeShownGoesOnWithTheCustomerInSight) {
  StartQuiet();
  errors.Expect("NoSuchArcher");
  Edit(Table<DREntity>().GetDataRow(EntityId::ArrowAnimation)).AssetName = "NoSuchArcher";
  const Ref<Customer> customer = Send(kArrow);
  ASSERT_TRUE(WaitUntil([] { return TextOf("m_Score") == "01"; }));
  EXPECT_TRUE(customer->GetObject().IsActive());
  EXPECT_GT(NextPayment(kArrow), 0);
}

TEST_F(Archery, TheFamousArcherComesOnceThoughAskedForWhileLoadingAndEarnsHerMultiple) {
  StartQuiet();
  GameEntry::SettingMgr().Famouses.Famouses.push_back({SportNumber(kArrow)});
  Sports().ShowFamous();
  Sports().ShowFamous();
  Step(3);
  EXPECT_EQ(GameEntry::Entity().GetObject().GetAllInChildren<BaseFamous>().size(), 1u);

  const Ref<Entity> entity = GameEntry::Entity().GetEntity(Sports().FamousDict.at(kArrow));
  const auto& famous = entity->GetObject().Require<BaseFamous>();
  const int multiple = Table<DRFamous>().GetDataRow(SportNumber(kArrow))->BuffParameter;
  for (int game = 0; game < 2; ++game) {
    EXPECT_NEAR(NextPayment(kArrow), Sports().GetOneProfit(kArrow) * multiple, 0.5);
    Wait(Constant::Game::PosCashTime + 0.1);
    EXPECT_NE(famous.State(), FamousState::Sport);
    EXPECT_EQ(entity->GetObject().Find("Body/Arrow")->LocalScale(), Vec3{}) << "It hangs in the air.";
  }
}

TEST_F(Archery, WhoeverFindsTheDispenserGoneIsAngryButGoesOn) {
  StartQuiet();
  for (const bool is_there : {true, false}) {
    const Ref<Customer> customer = Standing(Sport(kArrow).SportPoints()[0]->CustomerPosition());
    const Ref<WaterDispenser> dispenser = WaterDispenser::GetNearest(kArrow, customer->Position());
    bool is_done = false;
    dispenser->GoTo(customer, [&](Ref<Customer>) { is_done = true; });
    dispenser->GetObject().SetActive(is_there);
    ASSERT_TRUE(WaitUntil([&] { return is_done; }));
    Step(2);
    const std::vector<Ref<Entity>> shown = GameEntry::Entity().GetAllLoadedEntities();
    EXPECT_EQ(shown.back()->GetObject().Name(), is_there ? "SmallEffect" : "AngryEffect");
  }
}

// The figures come from the entity pool, so each show must undo what the last one did to it.
TEST_F(Archery, AFigureAppearsOnlyToPlayInItsPlayersLookAndWearsEachOutfitAlike) {
  StartQuiet();
  const std::string shot = Tables().GetDRSingleSportStage(kArrow)->PropAnimations.at(0);
  std::map<int, int> worn;
  int outfits = 0;
  for (int show = 0; show < 60; ++show) {
    const HumanEnum look = show % 2 == 0 ? HumanEnum::WhiteMan : HumanEnum::BlackWoman;
    const std::optional<int> id = EntityExtension::ShowEntity<SingleSportAnimationEntityLogic>(
        EntityId::ArrowAnimation, SingleSportAnimationsEntityLogicData::Create({}, kNoRotation, shot, look));
    ASSERT_TRUE(WaitUntil([&] { return GameEntry::Entity().HasEntity(*id); }));
    Entity& entity = *GameEntry::Entity().GetEntity(*id);
    auto& logic = *entity.LogicAs<SingleSportAnimationEntityLogic>();
    auto& figure = *entity.GetObject().GetInChildren<SportAnimationHuman>();
    outfits = figure.GetSportHumanTypeCount();
    ++worn[figure.clothType];
    Step();
    EXPECT_FALSE(logic.Visible());

    const auto bodies = figure.Bodies();
    SportAnimationSex& body = *bodies.at(static_cast<int>(look));
    const Vec3 home = body.GetObject().LocalPosition();
    body.GetObject().SetLocalPosition(home + kUp);
    logic.Play();
    EXPECT_TRUE(logic.Visible());
    for (const Ref<SportAnimationSex>& other : bodies)
      EXPECT_EQ(other->GetObject().IsActiveSelf(), other == &body);
    EXPECT_EQ(body.GetObject().LocalPosition(), home);
    EXPECT_EQ(body.GetObject().Require<Renderer>().SharedMaterial(),
              figure.GetSportMaterials(look).at(figure.clothType - 1));
    EXPECT_EQ(body.GetAnimator().CurrentState(), shot);

    figure.Play(HumanEnum::Famous);
    EXPECT_TRUE(body.GetObject().IsActiveSelf()) << "a famous athlete changes nothing";
    GameEntry::Entity().HideEntity(*id);
    Step();
  }
  ASSERT_GT(outfits, 1);
  EXPECT_EQ(std::ssize(worn), outfits);
  for (const auto& [cloth, shows] : worn) {
    EXPECT_TRUE(cloth >= 1 && cloth <= outfits) << cloth;
    EXPECT_GT(shows, 60 / outfits / 2) << cloth;
  }
}

}  // namespace
}  // namespace fh
