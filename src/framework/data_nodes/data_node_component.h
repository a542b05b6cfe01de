// Named values that last for one run. One that was never set reads as false, or as an empty text.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "framework/framework_component.h"

namespace fh {

class DataNodeComponent : public FrameworkComponent {
 public:
  void SetData(std::string_view key, Value value) { nodes_[std::string(key)] = std::move(value); }
  bool GetBool(std::string_view key) const { return ValueOr(Get(key), false); }
  std::string GetString(std::string_view key) const { return ValueOr(Get(key), std::string()); }

 private:
  Value Get(std::string_view key) const {
    const auto node = nodes_.find(key);
    return node == nodes_.end() ? Value() : node->second;
  }

  std::map<std::string, Value, std::less<>> nodes_;
};

}  // namespace fh
