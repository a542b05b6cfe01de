#include "engine/templates/templates.h"

#include <fmt/core.h>

#include <map>

#include "engine/core/assets.h"
#include "engine/core/run_state.h"
#include "engine/objects/component.h"
#include "engine/templates/lua_reader.h"
#include "engine/templates/object_builder.h"

namespace fh {
namespace {

RunState<LuaReader> lua;
RunState<std::map<std::string, Ref<Object>, std::less<>>> prototypes;

std::string ReadSource(std::string_view asset) {
  std::optional<std::string> source = Assets::Read(asset);
  if (!source) throw TemplateError(fmt::format("{}: the file cannot be read", asset));
  return std::move(*source);
}

std::string_view Stem(std::string_view asset) {
  asset.remove_prefix(asset.rfind('/') + 1);
  return asset.substr(0, asset.find('.'));
}

template <class Step>
decltype(auto) NamingTheFile(std::string_view name, Step step) {
  try {
    return step();
  } catch (const ValueError& error) {
    throw TemplateError(fmt::format("{}: {}", name, error.what()));
  }
}

}  // namespace

const Object& Templates::Prototype(std::string_view asset) {
  if (const auto known = prototypes->find(asset); known != prototypes->end()) return *known->second;
  Object& prototype = Build(asset);
  prototypes->emplace(asset, prototype);
  return prototype;
}

Object& Templates::Instantiate(std::string_view asset, Object* parent) {
  return Prototype(asset).Clone(parent);
}

Object& Templates::Build(std::string_view asset) { return BuildSource(ReadSource(asset), asset); }

Object& Templates::BuildSource(std::string_view source, std::string_view name) {
  return NamingTheFile(name, [&]() -> Object& { return BuildObjects(lua->Run(source, name), Stem(name)); });
}

}  // namespace fh
