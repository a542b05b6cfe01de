// Lua is linked in its C++ build, so its errors unwind these frames like any exception.
#include "engine/templates/lua_reader.h"

#include <algorithm>
#include <lua.hpp>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/assets.h"

namespace fh {
namespace {

constexpr const char* kValueType = "fh.Value";
// Weakly keyed: from each table that has been read to its Value, which keeps shared assets shared.
constexpr const char* kReadTables = "fh.read";
constexpr const char* kModules = "fh.modules";

constexpr int kMaxDepth = 100;
constexpr int kInstructionsPerCheck = 100'000;
// Counted in calls of the hook: 3,000 of them at 100,000 instructions each let one Run() take
// about 300 million.
constexpr int kMaxChecks = 3'000;
// LUA_GCCOUNT counts in kilobytes, so 512 * 1024 stands for 512 megabytes.
constexpr int kMaxKilobytes = 512 * 1024;

// Lives in the raw bytes that Lua keeps beside each state, so the hook reaches it without a
// global. Run() sets it before any script code runs.
int& ChecksLeft(lua_State* lua) { return *static_cast<int*>(lua_getextraspace(lua)); }

void StopRunaway(lua_State* lua, lua_Debug*) {
  if (--ChecksLeft(lua) < 0) luaL_error(lua, "the script runs too long");
  if (lua_gc(lua, LUA_GCCOUNT) > kMaxKilobytes) luaL_error(lua, "the script takes too much memory");
}

// Pushes the chunk's result. Each file draws its own random numbers, so that what it describes never depends
// on which files ran before it.
void RunChunk(lua_State* lua, std::string_view source, std::string_view name) {
  const std::string chunk_name = "@" + std::string(name);
  if (luaL_loadbufferx(lua, source.data(), source.size(), chunk_name.c_str(), "t") != LUA_OK) lua_error(lua);
  const auto reseed = [lua] {
    lua_getglobal(lua, "math");
    lua_getfield(lua, -1, "randomseed");
    lua_pushinteger(lua, 1);
    lua_call(lua, 1, 0);
    lua_pop(lua, 1);
  };
  // The generator is one for the whole state. Seeding it again after the chunk hides from a file
  // how many numbers a module it required has drawn.
  reseed();
  lua_call(lua, 0, 1);
  reseed();
}

int Require(lua_State* lua) {
  const std::string module = luaL_checkstring(lua, 1);
  lua_getfield(lua, LUA_REGISTRYINDEX, kModules);
  if (lua_getfield(lua, -1, module.c_str()) != LUA_TNIL) return 1;
  lua_pop(lua, 1);

  std::string path = module;
  // "Kit.ui" becomes "Kit/ui". With every dot replaced, no '..' step is left in the path, and one
  // that begins with a slash, as from "..x", counts as not found.
  std::ranges::replace(path, '.', '/');
  const std::string asset = "Assets/" + path + ".lua";
  const auto source = path.starts_with('/') ? std::nullopt : Assets::Read(asset);
  if (!source) return luaL_error(lua, "there is no module '%s' (%s)", module.c_str(), asset.c_str());
  RunChunk(lua, *source, asset);
  lua_pushvalue(lua, -1);
  lua_setfield(lua, -3, module.c_str());
  return 1;
}

// A misspelt name is an error where it stands, not a nil that goes missing somewhere else.
int RefuseGlobal(lua_State* lua) { return luaL_error(lua, "'%s' is not declared", lua_tostring(lua, 2)); }

thread_local std::vector<Value>* freed_values = nullptr;

int FreeValue(lua_State* lua) {
  auto* value = static_cast<Value*>(lua_touserdata(lua, 1));
  if (freed_values != nullptr) freed_values->push_back(std::move(*value));
  // Lua frees the block without running a destructor, so even the moved-from Value is destroyed
  // here.
  std::destroy_at(value);
  return 0;
}

void SetFunction(lua_State* lua, const char* key, lua_CFunction function) {
  lua_pushcfunction(lua, function);
  lua_setfield(lua, -2, key);
}

lua_State* OpenSandbox() {
  lua_State* lua = luaL_newstate();
  const luaL_Reg libraries[] = {{LUA_GNAME, luaopen_base},
                                {LUA_TABLIBNAME, luaopen_table},
                                {LUA_STRLIBNAME, luaopen_string},
                                {LUA_MATHLIBNAME, luaopen_math},
                                {LUA_UTF8LIBNAME, luaopen_utf8}};
  for (const auto& [name, open] : libraries) luaL_requiref(lua, name, open, 1);
  // With pcall and xpcall gone, a script cannot catch StopRunaway's error and carry on.
  for (const char* name : {"dofile", "loadfile", "load", "print", "pcall", "xpcall", "collectgarbage"}) {
    lua_pushnil(lua);
    lua_setglobal(lua, name);
  }
  lua_register(lua, "require", Require);

  // Locked only after the globals above are set, since lua_register would itself run into
  // __newindex. The metamethods fire for absent names alone, so a call of the removed print
  // reports that 'print' is not declared.
  lua_pushglobaltable(lua);
  lua_newtable(lua);
  SetFunction(lua, "__index", RefuseGlobal);
  SetFunction(lua, "__newindex", RefuseGlobal);
  lua_setmetatable(lua, -2);

  luaL_newmetatable(lua, kValueType);
  SetFunction(lua, "__gc", FreeValue);

  luaL_getsubtable(lua, LUA_REGISTRYINDEX, kModules);
  luaL_getsubtable(lua, LUA_REGISTRYINDEX, kReadTables);
  lua_newtable(lua);
  lua_pushliteral(lua, "k");
  lua_setfield(lua, -2, "__mode");
  lua_setmetatable(lua, -2);

  lua_settop(lua, 0);
  lua_sethook(lua, StopRunaway, LUA_MASKCOUNT, kInstructionsPerCheck);
  return lua;
}

// Reads the value on top of the stack, and leaves it there. `read` is the index of kReadTables.
Value ReadTop(lua_State* lua, int read, int depth);

Value ReadTable(lua_State* lua, int read, int depth) {
  // A table is remembered only once it has been read in full, so a cycle is not found in
  // kReadTables; t.self = t goes down until depth 101 stops it.
  if (depth > kMaxDepth || !lua_checkstack(lua, 4)) luaL_error(lua, "a table contains itself");
  const auto length = static_cast<lua_Integer>(lua_rawlen(lua, -1));
  std::vector<Value> items(length);
  std::vector<Value::Member> members;
  for (lua_pushnil(lua); lua_next(lua, -2) != 0; lua_pop(lua, 1)) {
    // Key 2 fills items[1]. A key such as 1.5 or true counts as index 0 and ends in the error
    // below.
    const lua_Integer index = lua_isinteger(lua, -2) ? lua_tointeger(lua, -2) : 0;
    // The type is tested first: lua_tostring turns a number key into a string in place, which
    // would confuse lua_next.
    if (lua_type(lua, -2) == LUA_TSTRING) {
      members.emplace_back(lua_tostring(lua, -2), ReadTop(lua, read, depth + 1));
    } else if (index >= 1 && index <= length) {
      items[index - 1] = ReadTop(lua, read, depth + 1);
    } else {
      luaL_error(lua, "a list has a nil in it, or a table has a key that is not a name");
    }
  }
  // Lua's own order differs from run to run.
  std::ranges::sort(members, {}, &Value::Member::first);
  return Value::Table(std::move(items), std::move(members));
}

Value ReadTableOnce(lua_State* lua, int read, int depth) {
  lua_pushvalue(lua, -1);
  lua_rawget(lua, read);
  const auto* known = static_cast<const Value*>(lua_touserdata(lua, -1));
  lua_pop(lua, 1);
  if (known != nullptr) return *known;

  Value value = ReadTable(lua, read, depth);
  // Lists of numbers are most of any description, and nothing is built from one alone.
  if (value.Members().empty() && !value.Items().empty() && value.Items()[0].IsNumber()) return value;
  lua_pushvalue(lua, -1);
  std::construct_at(static_cast<Value*>(lua_newuserdatauv(lua, sizeof(Value), 0)), value);
  // Set only after the Value is constructed, or a collection could run FreeValue on raw memory.
  luaL_setmetatable(lua, kValueType);
  lua_rawset(lua, read);
  return value;
}

Value ReadTop(lua_State* lua, int read, int depth) {
  switch (lua_type(lua, -1)) {
    case LUA_TNIL: return {};
    case LUA_TBOOLEAN: return lua_toboolean(lua, -1) != 0;
    case LUA_TNUMBER:
      return lua_isinteger(lua, -1) ? Value(std::int64_t{lua_tointeger(lua, -1)})
                                    : Value(lua_tonumber(lua, -1));
    case LUA_TSTRING: return lua_tostring(lua, -1);
    case LUA_TTABLE: return ReadTableOnce(lua, read, depth);
    default: luaL_error(lua, "a description cannot hold a %s", luaL_typename(lua, -1)); return {};
  }
}

// Carries the input and the result across lua_pcall behind one pointer; it lives on Run()'s stack.
struct Job {
  std::string_view source;
  std::string_view name;
  Value result;
};

// The result is read in here too, so that ReadTop's errors end at the same lua_pcall as the
// script's own.
int RunJob(lua_State* lua) {
  auto& job = *static_cast<Job*>(lua_touserdata(lua, 1));
  lua_getfield(lua, LUA_REGISTRYINDEX, kReadTables);
  const int read = lua_gettop(lua);
  RunChunk(lua, job.source, job.name);
  job.result = ReadTop(lua, read, 0);
  return 0;
}

int AddTraceback(lua_State* lua) {
  // luaL_tolstring gives text even where a script raised a table, and level 1 leaves this function
  // out of the trace.
  luaL_traceback(lua, lua, luaL_tolstring(lua, 1, nullptr), 1);
  return 1;
}

}  // namespace

void LuaReader::KeepFreedValuesIn(std::vector<Value>* values) { freed_values = values; }

LuaReader::~LuaReader() {
  if (lua_ != nullptr) lua_close(lua_);
}

Value LuaReader::Run(std::string_view source, std::string_view name) {
  // Opened at first use and then kept, so modules and read tables carry over from one run to the
  // next.
  if (lua_ == nullptr) lua_ = OpenSandbox();
  ChecksLeft(lua_) = kMaxChecks;
  Job job{source, name, {}};
  // Clears what a failed run left, and puts AddTraceback at index 1, which lua_pcall is given as
  // its message handler.
  lua_settop(lua_, 0);
  lua_pushcfunction(lua_, AddTraceback);
  lua_pushcfunction(lua_, RunJob);
  lua_pushlightuserdata(lua_, &job);
  if (lua_pcall(lua_, 1, 0, 1) != LUA_OK) throw ValueError(lua_tostring(lua_, -1));
  return job.result;
}

}  // namespace fh
