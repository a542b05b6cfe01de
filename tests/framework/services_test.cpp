/*
 * Exercises the entity, form, event and sound services on a small set of components built from Lua
 * text. The fixture registers the types and loads the components; its helpers write a template
 * into a folder of the test's own and then ask a service to show it. Loading takes effect in a
 * later frame, so the tests check the state before a Step or Wait and again after it. Walker, Page
 * and Ping carry just enough state to show which calls reached them.
 */
#include <filesystem>
#include <fstream>

#include "engine/core/assets.h"
#include "framework/entities/entity_component.h"
#include "framework/events/event_component.h"
#include "framework/forms/ui_component.h"
#include "framework/sounds/sound_component.h"
#include "framework/types.h"
#include "support/engine_test.h"

namespace fh {
namespace {

using testing::ElementsAre;

struct Walker : EntityLogic {
  // Hides the entity from within its own showing, while the service is still busy with it; the
  // test expects such an entity to be gone after the same frame.
  void OnShow(const UserData& userData) override {
    if (userData.Get<std::string>() == "leave")
      FrameworkComponent::Find<EntityComponent>()->HideEntity(GetEntity());
  }
  void OnUpdate(float, float) override { ++updates; }

  int updates = 0;
};

struct Page : UIFormLogic {
  void OnReveal() override { ++reveals; }
  void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) override {
    depth = {uiGroupDepth, depthInUIGroup};
  }

  int reveals = 0;
  std::pair<int, int> depth;
};

struct Ping : GameEventArgs {
  int number = 0;
};

class Services : public EngineTest {
 protected:
  Services() {
    // Types come first, because the text loaded below names its components, and Open's template
    // names Page.
    AddFrameworkTypes();
    ComponentTypes::Add<Page>();
    Load(R"(return { components = { "EventComponent", "EntityComponent",
      { "UIComponent", groups = { "Low", "High" } }, { "SoundComponent", groups = { Music = 1 } } } })");
  }
  ~Services() override { std::filesystem::remove_all(folder_); }

  // Makes the asset folder one of the test's own, with this template in it.
  std::string Write(const std::string& name, std::string_view lua) {
    std::filesystem::create_directories(folder_);
    Assets::SetFolder(folder_);
    std::ofstream(folder_ + "/" + name) << lua;
    return "Assets/" + name;
  }

  template <class T>
  static T& Service() {
    return *FrameworkComponent::Find<T>();
  }

  void Show(int id, UserData data = {}) {
    Service<EntityComponent>().ShowEntity(id, TypeOf<Walker>(), Write("Walker.lua", "return {}"), "People", 0,
                                          std::move(data));
  }
  int Open(std::string_view group, bool pauses = false) {
    return Service<UIComponent>().OpenUIForm(Write("Page.lua", "return { components = { 'Page' } }"), group,
                                             pauses, true, {});
  }
  static Page& PageOf(int id) { return *Service<UIComponent>().GetUIForm(id)->LogicAs<Page>(); }

 private:
  // The process id keeps test processes that run at the same time out of each other's folder,
  // which the destructor deletes.
  std::string folder_ = testing::TempDir() + "fieldhouse-services-" + std::to_string(getpid());
};

TEST_F(Services, APooledEntityLoadsLaterAndIsOutOfReachOfItsLastShowing) {
  auto& entities = Service<EntityComponent>();
  Show(-1);
  EXPECT_TRUE(entities.IsLoadingEntity(-1));
  Step();
  const Ref<Walker> first = entities.GetEntity(-1)->LogicAs<Walker>();
  const Object* body = &first->GetObject();
  first->SetVisible(false);
  Step(2);
  // One update in the frame that loaded it and two while invisible: SetVisible(false) does not
  // stop the updates.
  EXPECT_EQ(first->updates, 3);

  // Set during the first showing, this timer would fall due in the Wait below if it outlived
  // HideEntity.
  first->StartTimer("Late", 0.1, [] { FAIL(); });
  entities.HideEntity(-1);
  Show(-2);
  EXPECT_FALSE(entities.HasEntity(-2));
  Wait(1);
  EXPECT_EQ(&entities.GetEntity(-2)->GetObject(), body);
  EXPECT_TRUE(body->IsActive());
  EXPECT_FALSE(first);
}

TEST_F(Services, EntitiesCanBeDroppedWhileLoadingHideThemselvesAndTakeTheirChildrenAlong) {
  errors.Expect("Assets/Missing.lua");
  auto& entities = Service<EntityComponent>();
  for (const int id : {1, 2, 3}) Show(id);
  Show(4, UserData::Of(std::string("leave")));
  entities.ShowEntity(5, TypeOf<Walker>(), "Assets/Missing.lua", "People", 0, {});
  entities.HideEntity(3);
  Step();
  // Of five, 3 was dropped while loading, 4 hid itself and 5 has no file, which leaves 1 and 2.
  EXPECT_EQ(entities.EntityCount(), 2);
  EXPECT_FALSE(entities.IsLoadingEntity(5));

  Entity& parent = *entities.GetEntity(1);
  entities.AttachEntity(*entities.GetEntity(2), parent, parent.GetObject());
  entities.HideEntity(1);
  EXPECT_EQ(entities.EntityCount(), 0);
  EXPECT_EQ(parent.GetObject().ChildCount(), 0);
}

TEST_F(Services, FormsStackWithinTheirGroup) {
  auto& ui = Service<UIComponent>();
  const int high = Open("High");
  const int under = Open("Low");
  const int over = Open("Low", true);
  EXPECT_TRUE(ui.GetAllLoadedUIForms().empty());
  Step();
  EXPECT_THAT(ui.GetAllLoadedUIForms(),
              ElementsAre(ui.GetUIForm(high), ui.GetUIForm(over), ui.GetUIForm(under)));
  // Low is group 0, and the later of its two forms has depth 2.
  EXPECT_EQ(PageOf(over).depth, std::pair(0, 2));
  EXPECT_FALSE(PageOf(under).Visible());

  ui.CloseUIForm(over);
  EXPECT_TRUE(PageOf(under).Visible());
  EXPECT_EQ(PageOf(under).reveals, 1);
  EXPECT_EQ(PageOf(high).reveals, 0);
}

TEST_F(Services, EventsWaitForTheFrameAndComeFromThePoolAsNew) {
  auto& events = Service<EventComponent>();
  std::vector<int> heard;
  events.Subscribe<Ping>(&events, [&](const Ping& ping) {
    heard.push_back(ping.number);
    events.Fire(ReferencePool::Acquire<Ping>());
  });
  auto ping = ReferencePool::Acquire<Ping>();
  ping->number = 7;
  events.Fire(std::move(ping));
  EXPECT_TRUE(heard.empty());
  // Each handled Ping fires another, which waits for the next frame, so three frames give three.
  // The first carries 7; the others come from the pool with number back at 0.
  Step(3);
  EXPECT_THAT(heard, ElementsAre(7, 0, 0));
}

TEST_F(Services, AFullSoundGroupGivesWayToAnEqualButNotToALesserSound) {
  const std::string waltz = "Assets/GameMain/Sounds/BGM.mp3";
  const std::string theme = "Assets/GameMain/Sounds/JingleBells.mp3";
  auto& sound = Service<SoundComponent>();
  sound.PlaySound(waltz, "Music", {.Priority = 5, .Loop = true});
  sound.PlaySound(theme, "Music", {.Priority = 5, .Loop = true});
  sound.PlaySound(waltz, "Music", {.Priority = 4, .Loop = true});
  // Music has room for one sound: theme replaces waltz at the equal priority 5, and waltz at 4 is
  // turned away.
  EXPECT_THAT(Audio::PlayingAssets(), ElementsAre(theme));
}

}  // namespace
}  // namespace fh
