// Runs Lua files in a sandbox and hands back what they return as a Value. A script that runs away, in time or
// in memory, is stopped with an error.
#pragma once

#include <string_view>
#include <vector>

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

  // On the calling thread, from now on, a Value that Lua lets go of is moved into `values` instead of being
  // destroyed, so that the meshes and materials built of it are let go on the thread that drew them. The
  // vector is touched only while this thread runs Lua.
  static void KeepFreedValuesIn(std::vector<Value>* values);

 private:
  lua_State* lua_ = nullptr;
};

}  // namespace fh
