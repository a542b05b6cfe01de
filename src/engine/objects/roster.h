// A Roster lists the enabled components of one kind, for a system that steps or searches them all. A member
// joins in OnEnable and leaves in OnDisable; either may happen during a visit.
#pragma once

#include <algorithm>
#include <vector>

namespace fh {

template <class T>
class Roster {
 public:
  void Add(T& member) {
    if (visits_ == 0) std::erase(members_, nullptr);
    members_.push_back(&member);
  }
  void Remove(T& member) { std::ranges::replace(members_, &member, nullptr); }

  // In the order of joining. `visit` must not throw.
  template <class Visit>
  void ForEach(Visit&& visit) {
    ++visits_;
    for (std::size_t i = 0; i < members_.size(); ++i) {
      if (members_[i] != nullptr) visit(*members_[i]);
    }
    --visits_;
  }

 private:
  std::vector<T*> members_;
  int visits_ = 0;
};

}  // namespace fh
