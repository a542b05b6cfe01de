// Makes the objects and components of a description, backstage, and binds their fields.
#pragma once

#include <string_view>

#include "engine/core/value.h"

namespace fh {

class Object;

// Throws a ValueError that names the object at fault, and then leaves nothing behind.
Object& BuildObjects(const Value& description, std::string_view default_name);

}  // namespace fh
