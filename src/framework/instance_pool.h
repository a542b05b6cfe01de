// Keeps the objects of hidden entities and closed forms for their next use, and destroys those that have lain
// unused for long.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/object.h"

namespace fh {

class InstancePool {
 public:
  // How often the owner should call Trim().
  static constexpr double kTrimSeconds = 30;

  // Null when there is none of that kind. One put back in this frame is not handed out before the next.
  Object* Take(std::string_view kind);
  void PutBack(const std::string& kind, Object& instance);
  void Trim();

 private:
  struct Spare {
    Ref<Object> instance;
    double since;
    std::int64_t frame;
  };

  std::map<std::string, std::vector<Spare>, std::less<>> spares_;
};

}  // namespace fh
