/*
 * Keeps a list of clones for each class name, filled at creation to the poolNumber of each
 * template. Get returns the first item whose isPlaying is false, or a new clone. It does not set
 * that flag, so the borrower has to, or the next Get may hand out the same item.
 */
#include "game/presentation/effects/pool_mgr.h"

namespace fh {

void PoolMgr::Describe(Fields& fields) { FIELD(itemPool); }

void PoolMgr::OnCreate() {
  Singleton::OnCreate();
  for (const Ref<PoolController>& original : itemPool) {
    for (int i = 0; i < original->poolNumber; ++i) AddCopy(*original, original->GetObject().Name());
  }
}

PoolController& PoolMgr::Get(const std::string& name) {
  // An item goes with the form that borrowed it, when that is dropped.
  std::erase(pools[name], nullptr);
  for (const Ref<PoolController>& item : pools[name]) {
    if (!item->isPlaying) return *item;
  }
  // Without a template of that name the first one is copied, but filed under the name asked for.
  // With no templates at all, at(0) throws.
  const auto named = std::ranges::find_if(
      itemPool, [&](const Ref<PoolController>& original) { return original->GetObject().Name() == name; });
  return AddCopy(named != itemPool.end() ? **named : *itemPool.at(0), name);
}

PoolController& PoolMgr::AddCopy(const PoolController& original, const std::string& name) {
  // The reference is to the item itself and not to its slot, so it holds when the vector grows.
  return *pools[name].emplace_back(original.GetObject().Clone(nullptr).Require<PoolController>());
}

}  // namespace fh
