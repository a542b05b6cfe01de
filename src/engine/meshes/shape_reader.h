// Reads the geometry of one shape from its description.
#pragma once

#include <string_view>
#include <vector>

#include "engine/meshes/solid.h"
#include "engine/objects/fields.h"

namespace fh {

// Hands out the members of a description and remembers which were asked for, so that any other is an error.
class ShapeKeys {
 public:
  explicit ShapeKeys(const Value& description) : description_(description) {}

  const Value& operator[](std::string_view key) {
    asked_.push_back(key);
    return description_[key];
  }
  template <class T>
  T Get(std::string_view key, T fallback) {
    return ValueOr((*this)[key], std::move(fallback));
  }
  void RefuseOthers() const;

 private:
  const Value& description_;
  std::vector<std::string_view> asked_;
};

// `has_bottom` is false when faces that look down will be dropped, and so need no bevel. Throws ValueError.
Solid ReadShape(std::string_view kind, ShapeKeys& keys, bool has_bottom);

}  // namespace fh
