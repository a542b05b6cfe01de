// JSON text to and from a Value. For a class with a field list, go on with ReadValue() and WriteValue().
#pragma once

#include <string>
#include <string_view>

#include "engine/core/value.h"

namespace fh {

// Throws ValueError for text that is not JSON, or is nested absurdly deep.
Value ParseJson(std::string_view text);
// Compact, on one line, with members in their order. Throws ValueError for a number that is not finite.
std::string ToJson(const Value& value);

}  // namespace fh
