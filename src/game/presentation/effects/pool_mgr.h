// Hands out small reusable items, such as floating labels, by their class. A pool grows when all are in use.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/objects/singleton.h"

namespace fh {

// The base of every pooled item. The item itself says when it is in use.
class PoolController : public Component {
 public:
  void Describe(Fields& fields) override { FIELD(poolNumber); }

  int poolNumber = 1;
  bool isPlaying = false;
};

class PoolMgr final : public Singleton<PoolMgr> {
 public:
  // Null when no template is named as the class and the first one is of another.
  template <class T>
  T* Get() {
    return dynamic_cast<T*>(&Get(TypeOf<T>().name));
  }

  void Describe(Fields& fields) override;
  void OnCreate() override;

 private:
  PoolController& Get(const std::string& name);
  PoolController& AddCopy(const PoolController& original, const std::string& name);

  // The objects to copy, each named as its class.
  std::vector<Ref<PoolController>> itemPool;

  std::map<std::string, std::vector<Ref<PoolController>>> pools;
};

}  // namespace fh
