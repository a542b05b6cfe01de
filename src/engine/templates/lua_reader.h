// Runs Lua files in a sandbox and hands back what they return as a Value. A script that runs away, in time or
// in memory, is stopped with an error.
#pragma once

#include <string_view>

#include "engine/core/value.h"

struct lua_State;

namespace fh {

class LuaReader {
 public:
  LuaReader() = default;
  LuaReader(const LuaReader&) = delete;
  LuaReader& operator=(const LuaReader&) = delete;
  ~LuaReader();

  // Throws ValueError.
  Value Run(std::string_view source, std::string_view name);

 private:
  lua_State* lua_ = nullptr;
};

}  // namespace fh
