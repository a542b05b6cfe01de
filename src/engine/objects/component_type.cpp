/*
 * Keeps the map from component names to types that Require looks up, and derives short class names
 * from type information.
 */
#include "engine/objects/component_type.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>

#include "engine/core/run_state.h"
#include "engine/core/value.h"

namespace fh {
namespace {

RunState<std::map<std::string, const ComponentType*, std::less<>>> types;

}  // namespace

std::string ClassName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  const std::string name = demangled ? demangled.get() : type.name();
  // The search for the last scope stops at the first '<', so fh::Roster<fh::NavArea> yields
  // Roster<fh::NavArea> and not NavArea>.
  const std::size_t scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

// Only the address is kept, so the type must outlive its entry; a repeated name replaces the
// earlier one.
void ComponentTypes::Add(std::string_view name, const ComponentType& type) {
  (*types)[std::string(name)] = &type;
}

const ComponentType& ComponentTypes::Require(std::string_view name) {
  const auto found = types->find(name);
  if (found == types->end()) throw ValueError("unknown component '" + std::string(name) + "'");
  return *found->second;
}

}  // namespace fh
