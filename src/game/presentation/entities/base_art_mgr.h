// An art manager shows one kind of the venue's fixed art, and calls back once when every entity of a refresh
// has finished loading, well or badly.
#pragma once

#include <optional>
#include <vector>

#include "engine/objects/singleton.h"
#include "game/presentation/entities/entity_extension.h"

namespace fh {

// Drops the ids of entities that are no longer loading, and says whether none is left.
bool HaveAllLoaded(std::vector<int>& serialIds);

template <class T>
class BaseArtMgr : public Singleton<T> {
 public:
  // Ignored, callback and all, while another refresh is under way.
  void UpdateArt(Action callback) {
    if (m_Callback) return;
    m_Callback = callback ? std::move(callback) : [] {};
    m_EntityQueue.clear();
    ShowArt();
  }

  // A refresh that is under way never calls back.
  void Forget() {
    m_EntityQueue.clear();
    m_Callback = nullptr;
  }

  void OnEnable() override { Forget(); }
  void OnDisable() override { Forget(); }
  void Update() override {
    if (m_Callback && HaveAllLoaded(m_EntityQueue)) std::exchange(m_Callback, nullptr)();
  }

 protected:
  // Hides the old art and shows the current one, through ShowEntity().
  virtual void ShowArt() = 0;

  template <class Logic>
  std::optional<int> ShowEntity(int drEntityId) {
    const std::optional<int> serial_id = EntityExtension::ShowEntity<Logic>(drEntityId);
    AddAsyncEntity(serial_id);
    return serial_id;
  }
  void AddAsyncEntity(std::optional<int> serialId) {
    if (serialId) m_EntityQueue.push_back(*serialId);
  }
  // From ShowArt(): a step of the manager's own, to run once the art has loaded and before the caller hears.
  void WhenLoaded(Action step) {
    m_Callback = [step = std::move(step), caller = std::move(m_Callback)] {
      step();
      caller();
    };
  }

 private:
  std::vector<int> m_EntityQueue;
  Action m_Callback;
};

}  // namespace fh
