/*
 * Holds spare objects in one list per kind, oldest first. PutBack() appends with the time and
 * frame, Take() searches from the end, and Trim() drops what has lain too long.
 */
#include "framework/instance_pool.h"

#include "engine/time/time.h"

namespace fh {
namespace {

constexpr double kKeepSeconds = 120;

}  // namespace

// The most recent first, so that a surplus is never touched and can expire.
Object* InstancePool::Take(std::string_view kind) {
  const auto found = spares_.find(kind);
  if (found == spares_.end()) return nullptr;
  std::vector<Spare>& spares = found->second;
  for (auto spare = spares.end(); spare != spares.begin();) {
    --spare;
    if (spare->frame == Time::Frame() || !spare->instance) continue;
    // Read out before the erase, which destroys the Spare and the Ref in it.
    Object* instance = spare->instance.Get();
    spares.erase(spare);
    return instance;
  }
  return nullptr;
}

void InstancePool::PutBack(const std::string& kind, Object& instance) {
  spares_[kind].push_back({instance, Time::RealNow(), Time::Frame()});
}

void InstancePool::Trim() {
  for (auto& [kind, spares] : spares_) {
    std::erase_if(spares, [](const Spare& spare) {
      // A spare put back at second 100 is kept until 220 and destroyed by the first Trim() from
      // then on. An entry whose object is already gone is dropped whatever its age.
      if (spare.instance && Time::RealNow() - spare.since < kKeepSeconds) return false;
      if (spare.instance) spare.instance->Destroy();
      return true;
    });
  }
}

}  // namespace fh
