/*
 * Keeps the tree of objects and runs the hooks of their components. A scheduled component waits in
 * the starting list until StartPending() moves it to the update lists its type asks for and calls
 * its OnStart. Update() and LateUpdate() both start whoever is waiting before they run their own
 * list. End-of-frame actions and doomed objects queue up until EndFrame() works them off. All this
 * state lives in one WorldState, which Clear() empties.
 */
#include "engine/objects/world.h"

#include <map>

#include "engine/core/run_state.h"
#include "engine/objects/component.h"
#include "engine/templates/templates.h"

namespace fh {
namespace {

// Components in the order of joining. One that leaves leaves a gap, so the list can change while it is run.
class HookList {
 public:
  // The component keeps its index in `slot`, and the entry points back at that int so that
  // CloseGaps() can correct it. With A, B and C at 0, 1 and 2, B's leaving sets its slot to -1 and
  // empties entry 1; once the next run has ended, C's slot is 1.
  void Join(Component& component, int& slot) {
    slot = static_cast<int>(entries_.size());
    entries_.push_back({&component, &slot});
  }

  void Leave(int& slot) {
    // A slot already given up is -1, so leaving twice does nothing.
    if (slot < 0) return;
    entries_[std::exchange(slot, -1)] = {};
    has_gaps_ = true;
  }

  bool IsEmpty() const { return entries_.empty(); }

  // Those that join meanwhile wait for the next run.
  template <class Call>
  void Run(Call call) {
    for (std::size_t i = 0, count = entries_.size(); i < count; ++i) {
      // Copied out, because a hook that makes another component join may move the entries in
      // memory.
      Component* component = entries_[i].component;
      if (component == nullptr) continue;
      try {
        call(*component);
      } catch (const std::exception& error) {
        ReportException(component, error);
      }
    }
    if (std::exchange(has_gaps_, false)) CloseGaps();
  }

 private:
  struct Entry {
    Component* component = nullptr;
    int* slot = nullptr;
  };

  void CloseGaps() {
    std::erase_if(entries_, [](const Entry& entry) { return entry.component == nullptr; });
    for (int slot = 0; const Entry& entry : entries_) *entry.slot = slot++;
  }

  std::vector<Entry> entries_;
  bool has_gaps_ = false;
};

struct Deferred {
  Ref<Referable> owner;
  Action action;
};

struct WorldState {
  std::unique_ptr<Object> root;
  std::unique_ptr<Object> backstage;
  std::map<std::string, Ref<Object>, std::less<>> scenes;
  HookList starting;
  HookList updating;
  HookList late_updating;
  std::vector<Deferred> deferred;
  std::vector<Ref<Object>> doomed;
};

RunState<WorldState> world;

}  // namespace

Object& World::Root() {
  if (!world->root) {
    world->root.reset(new Object("World"));
    world->root->is_active_ = true;
  }
  return *world->root;
}

Object& World::Backstage() {
  if (!world->backstage) {
    world->backstage.reset(new Object("Backstage"));
    world->backstage->is_active_self_ = false;
  }
  return *world->backstage;
}

Object& World::LoadScene(std::string_view asset) {
  Object& scene = Templates::Build(asset);
  world->scenes[std::string(asset)] = scene;
  scene.SetParent(&Root());
  return scene;
}

bool World::UnloadScene(std::string_view asset) {
  if (!IsSceneLoaded(asset)) return false;
  // The entry goes at once, so the scene counts as unloaded while its objects still wait for the
  // end of the frame.
  world->scenes.extract(world->scenes.find(asset)).mapped()->Destroy();
  return true;
}

bool World::IsSceneLoaded(std::string_view asset) {
  const auto scene = world->scenes.find(asset);
  return scene != world->scenes.end() && scene->second;
}

void World::Schedule(Component& component) {
  if (!component.is_started_) {
    world->starting.Join(component, component.start_slot_);
    return;
  }
  if (component.type_->updates) world->updating.Join(component, component.update_slot_);
  if (component.type_->lateUpdates) world->late_updating.Join(component, component.late_update_slot_);
}

void World::Unschedule(Component& component) {
  world->starting.Leave(component.start_slot_);
  world->updating.Leave(component.update_slot_);
  world->late_updating.Leave(component.late_update_slot_);
}

void World::StartPending() {
  // Components that join during a run get a further round, so they too are started before this
  // returns.
  while (!world->starting.IsEmpty()) {
    world->starting.Run([](Component& component) {
      world->starting.Leave(component.start_slot_);
      // Set before Schedule(), which would otherwise put the component back in the starting list.
      // Scheduling before OnStart lets OnStart disable the component again and have its slots
      // given up.
      component.is_started_ = true;
      Schedule(component);
      component.OnStart();
    });
  }
}

void World::Update() {
  StartPending();
  world->updating.Run([](Component& component) { component.Update(); });
}

void World::LateUpdate() {
  StartPending();
  world->late_updating.Run([](Component& component) { component.LateUpdate(); });
}

void World::AtEndOfFrame(Referable* owner, Action action) {
  world->deferred.push_back({owner, std::move(action)});
}

void World::Doom(Object& object) { world->doomed.emplace_back(object); }

void World::EndFrame() {
  // Actions and OnDestroy hooks may queue more of either, hence the loop. Each queue is swapped
  // for an empty one before it is walked, so additions do not disturb it.
  while (!world->deferred.empty() || !world->doomed.empty()) {
    for (const auto& [owner, action] : std::exchange(world->deferred, {})) {
      if (owner) Guarded(owner.Get(), action);
    }
    for (const Ref<Object>& object : std::exchange(world->doomed, {})) {
      if (object) Free(*object);
    }
  }
  Routines::Sweep();
}

void World::Free(Object& object) {
  object.SetActive(false);
  for (Component* component : object.GetAllInChildren<Component>()) {
    if (component->is_created_) Guarded(component, [&] { component->OnDestroy(); });
  }
  object.SetActive(false);  // In case one of the hooks switched it on again.
  Routines::Sweep();
  object.Detach();
}

void World::Broadcast(const std::function<void(Component&)>& call) {
  // Doom() only queues, so an object given up inside a hook still exists until EndFrame() below.
  for (Component* component : Root().GetAllInChildren<Component>(Inactive::Skip)) {
    if (component->is_created_) Guarded(component, [&] { call(*component); });
  }
  EndFrame();
}

void World::NotifyFocus(bool has_focus) {
  Broadcast([&](Component& component) { component.OnAppFocus(has_focus); });
}

void World::NotifyPause(bool is_paused) {
  Broadcast([&](Component& component) { component.OnAppPause(is_paused); });
}

void World::NotifyQuit() {
  Broadcast([](Component& component) { component.OnAppQuit(); });
}

// The number of children is read anew each round, so an object that a hook puts under the root
// meanwhile is freed too. Actions still deferred are dropped, not run.
void World::Clear() {
  // Everything is disabled while everything still exists, so that OnDisable can reach whom it likes.
  Root().SetActive(false);
  while (Root().ChildCount() > 0) Free(Root().Child(Root().ChildCount() - 1));
  *world = {};
}

}  // namespace fh
