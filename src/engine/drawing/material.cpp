/*
 * Builds materials from descriptions and keeps their uniform values by name. Numbers, colours and
 * vectors share one map of four-part vectors, so a value set in one form can be read in another;
 * textures have their own map.
 */
#include "engine/drawing/material.h"

#include <fmt/core.h>

#include "engine/core/run_state.h"
#include "engine/drawing/shader.h"
#include "engine/objects/fields.h"

namespace fh {
namespace {

constexpr std::string_view kDefaultShader = "lit";

RunState<std::shared_ptr<Material>> default_material;

// A string is read as a colour, and what is neither number nor string as a list. Parts that a list
// leaves out keep their defaults, so { 2, 3 } becomes (2, 3, 0, 1).
void ReadProperty(Material& material, std::string_view name, const Value& value) {
  if (value.IsNumber()) return material.SetFloat(name, value.AsFloat());
  if (value.IsString()) return material.SetColor(name, ValueOr(value, Color{}));
  Vec4 vector{0, 0, 0, 1};
  // Must come before the loop, which would write past the vector's end at a fifth number.
  if (std::ssize(value.Items()) > Vec4::length())
    throw ValueError(fmt::format("'{}' has over four numbers", name));
  for (int i = 0; const Value& item : value.Items()) vector[i++] = item.AsFloat();
  material.SetVector(name, vector);
}

}  // namespace

Material::Material(std::string_view shader_name) : Material(Shader::Find(shader_name)) {}

std::shared_ptr<Material> Material::FromDescription(const Value& description) {
  auto material = std::make_shared<Material>(ValueOr(description["shader"], std::string(kDefaultShader)));
  for (const auto& [key, value] : description.Members()) {
    if (key.starts_with('_')) {
      ReadProperty(*material, key, value);
    } else if (key == "palette") {
      ReadValue(value, material->palette);
    } else if (key == "order") {
      material->order = value.AsInt();
    } else if (key != "shader") {
      // A misspelt key fails here instead of being silently ignored.
      throw ValueError(fmt::format("unknown key '{}'", key));
    }
  }
  if (material->palette.size() > kMaxPalette) {
    throw ValueError(fmt::format("a palette has at most {} colours", kMaxPalette));
  }
  return material;
}

const std::shared_ptr<Material>& Material::Default() {
  // Made at the first request and then shared, so a change to it shows on everything that uses it.
  if (!*default_material) *default_material = std::make_shared<Material>(kDefaultShader);
  return *default_material;
}

Vec4 Material::GetVector(std::string_view name) const {
  const auto found = vectors_.find(name);
  // One number fills all four parts, so an unset "_Color" is opaque white.
  return found != vectors_.end() ? found->second : Vec4(name == "_Color" ? 1 : 0);
}

Color Material::GetColor(std::string_view name) const {
  const Vec4 parts = GetVector(name);
  return {parts.r, parts.g, parts.b, parts.a};
}

const Texture* Material::GetTexture(std::string_view name) const {
  const auto found = textures_.find(name);
  return found != textures_.end() ? found->second.get() : nullptr;
}

void Material::SetVector(std::string_view name, Vec4 value) { vectors_[std::string(name)] = value; }

void Material::SetTexture(std::string_view name, std::shared_ptr<const Texture> texture) {
  textures_[std::string(name)] = std::move(texture);
}

}  // namespace fh
