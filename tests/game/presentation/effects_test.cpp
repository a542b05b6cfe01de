/*
 * Shows entities, named effects and floating numbers in a running game and checks when they
 * appear, how long they last and what is refused. SetUp starts the game, so each test begins in
 * play. InView gives a point that the camera sees, and {500, 0, -500} serves as one that it does
 * not. Entities are followed by serial id, and a step has to pass before the object of a new one
 * can be fetched.
 */
#include "engine/audio/audio.h"
#include "engine/drawing/camera.h"
#include "engine/ui/image.h"
#include "framework/entities/entity_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/game_test.h"
#include "game/presentation/camera/camera_action_mgr.h"
#include "game/presentation/effects/effect_mgr.h"
#include "game/presentation/effects/pop_cash.h"
#include "game/presentation/effects/pop_word.h"
#include "game/presentation/effects/waiting_circle.h"
#include "game/presentation/entities/entity_extension.h"
#include "game/presentation/entities/entity_id.h"
#include "game/presentation/floating_numbers/hud_manager.h"

namespace fh {
namespace {

using EntityExtension::IsShownOrLoading;
using EntityExtension::ShowEntity;

class Effects : public GameTest {
 protected:
  void SetUp() override { Start(); }

  static Vec3 InView() { return CameraActionMgr::Instance()->CameraOffset(); }
  // Needs an id that is set and an entity that has loaded, for it dereferences both unchecked.
  static Object& ObjectOf(std::optional<int> id) { return GameEntry::Entity().GetEntity(*id)->GetObject(); }
};

TEST_F(Effects, AMissingRowShowsNothingAndTakesNoSerialId) {
  const int next = EntityExtension::NextSerialId();
  EXPECT_FALSE(ShowEntity<FixedEffectEntityLogic>(987654));
  EXPECT_FALSE(EntityExtension::ShowSportEntity<FixedEffectEntityLogic>(-1));
  // Two calls failed, but just one of them logs this error.
  EXPECT_EQ(errors.CountLogged("DREntity has no"), 1);
  // Receives the very id that was foretold, which proves that the failed calls used none up.
  EXPECT_EQ(ShowEntity<FixedEffectEntityLogic>(EntityId::DressEffect), next);
  Step();
  EXPECT_FALSE(IsShownOrLoading(next)) << "without start data it hides itself";
}

TEST_F(Effects, ACircleFillsAndStaysAndItsFollowerGoesWithIt) {
  const auto circle = EntityExtension::ShowWaitingCircleEntity(InView(), 2);
  Step();
  // The bubble is given the circle's serial id and follows that entity.
  const auto bubble = ShowEntity<PopWordEntityLogic>(EntityId::PopWordEffect,
                                                     PopWordEntityLogicData::Create("Hello", *circle));
  const Image& fill = *ObjectOf(circle).GetInChildren<WaitingCircle>()->mFillImage;
  Wait(1);
  EXPECT_NEAR(fill.FillAmount(), 0.5, 0.02);
  // By now 2.5 of the circle's 2 seconds have passed: it is full and has not hidden itself.
  Wait(1.5);
  EXPECT_EQ(fill.FillAmount(), 1);
  EXPECT_TRUE(ObjectOf(bubble).IsActive());

  // Out of view the bubble still moves along with the circle, but is switched off; it ends when
  // the circle is hidden.
  ObjectOf(circle).SetPosition({500, 0, -500});
  Step();
  EXPECT_EQ(ObjectOf(bubble).Position(), ObjectOf(circle).Position());
  EXPECT_FALSE(ObjectOf(bubble).IsActive());
  EntityExtension::TryHideEntity(circle);
  Step();
  EXPECT_FALSE(IsShownOrLoading(bubble));
}

TEST_F(Effects, CashIsHeardOnlyInViewAndGoesAfterASecond) {
  int coins = 0;
  // The handler refers to the local coins, while the subscription belongs to the entity component.
  // The subscriptions are therefore cleared before the test returns.
  Audio::Started().Subscribe(&GameEntry::Entity(),
                             [&](const std::string& asset) { coins += asset.ends_with("Coin.mp3"); });
  // Serial ids count downwards, so the second piece of cash has first - 1.
  const int first = EntityExtension::NextSerialId();
  ShowPopCash("12", InView(), /*useHUD=*/false, /*useAudio=*/true);
  ShowPopCash("12", {500, 0, -500}, /*useHUD=*/true, /*useAudio=*/true);
  Step();
  EXPECT_EQ(coins, 1);
  // Looks at 0.9 and at 1.1 seconds, on either side of the second that cash lasts.
  Wait(0.9);
  EXPECT_TRUE(IsShownOrLoading(first) && IsShownOrLoading(first - 1));
  Wait(0.2);
  EXPECT_FALSE(IsShownOrLoading(first) || IsShownOrLoading(first - 1));
  Audio::Started().Clear();
}

TEST_F(Effects, NamedEffectsInARushAreDropped) {
  Wait(0.3);
  EffectMgr::Instance()->Play(EffectName::Build, InView());
  Wait(0.1);
  // Comes 0.1 seconds after the other and is ignored although it names a different effect, so the
  // names share one limit.
  EffectMgr::Instance()->Play(EffectName::Upgrade, InView());
  EXPECT_TRUE(IsShown("RootEffect/fx-jianzao"));
  EXPECT_FALSE(IsShown("RootEffect/fx--tchechang"));
  Wait(4);
  EXPECT_FALSE(IsShown("RootEffect/fx-jianzao"));
}

TEST_F(Effects, AFloatingNumberThatDoesNotFitItsSlotWritesNothing) {
  constexpr int kFeature = 99;
  const auto drawn = [] {
    return CameraActionMgr::Instance()->Camera().CommandBuffers(CameraStage::AfterImageEffects).size();
  };
  HUDManager& numbers = *HUDManager::Instance();
  // Two positions make slots 0 and 1, each with room for 3 characters.
  numbers.AllocHUDMesh(kFeature, {InView(), InView()}, 3);
  const std::size_t before = drawn();
  // In turn: four characters where three fit, a slot past the end, a slot below 0, an empty text,
  // and a character that cannot be drawn.
  for (const auto& [text, slot] : {std::pair{"1234", 1}, {"1", 2}, {"1", -1}, {"", 0}, {"1%", 0}}) {
    numbers.PushText(kFeature, text, slot);
  }
  EXPECT_EQ(drawn(), before);

  numbers.PushText(kFeature, "1.5", 1);
  numbers.PushText(kFeature, "7", 0);
  numbers.PushText("12k", std::array{InView(), InView()});
  // Three texts add two buffers: the two slots of the feature share one, and the text pushed with
  // its own positions has another.
  EXPECT_EQ(drawn(), before + 2);
}

}  // namespace
}  // namespace fh
