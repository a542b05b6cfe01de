// The playtest tool's language: a line in, an answer out. docs/playtest.md lists the commands.
#pragma once

#include <string_view>

#include "engine/core/value.h"
#include "playtest/driver.h"

namespace fh {

// {"ok":true,...} or {"ok":false,"error":"..."}; it throws nothing.
Value RunCommand(Driver& driver, std::string_view line);

}  // namespace fh
