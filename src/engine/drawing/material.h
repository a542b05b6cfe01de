// A Material is a shader and the values of its uniforms. It is shared by all that were given the same one;
// copy it to have one's own. A template writes:
//
//   { shader = "water", order = 1, palette = { "#ffcc99", "#3366ff" }, _Color = "#ffffff80", _Speed = 2 }
//
// The shader is "lit" unless named. Every key that begins with "_" is a property: a number, a colour, or a
// list of up to four numbers. One that is not set is zero, but for `_Color` and textures, which are white.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

namespace fh {

class Shader;
class Texture;
class Value;

class Material {
 public:
  static constexpr int kMaxPalette = 15;

  explicit Material(std::shared_ptr<Shader> shader) : shader_(std::move(shader)) {}
  explicit Material(std::string_view shader_name);
  static std::shared_ptr<Material> FromDescription(const Value& description);
  // Lit, in the mesh's own colours.
  static const std::shared_ptr<Material>& Default();

  std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }

  Shader& GetShader() const { return *shader_; }
  void SetShader(std::shared_ptr<Shader> shader) { shader_ = std::move(shader); }

  Vec4 GetVector(std::string_view name) const;
  float GetFloat(std::string_view name) const { return GetVector(name).x; }
  Color GetColor(std::string_view name) const;
  const Texture* GetTexture(std::string_view name) const;
  void SetVector(std::string_view name, Vec4 value);
  void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
  void SetColor(std::string_view name, Color value) { SetVector(name, {value.r, value.g, value.b, value.a}); }
  void SetTexture(std::string_view name, std::shared_ptr<const Texture> texture);

  // The colours of slots 1, 2, ... of a mesh.
  std::vector<Color> palette;
  // Among transparent things a higher order is drawn later; within one order, the farther first.
  int order = 0;

 private:
  std::shared_ptr<Shader> shader_;
  std::map<std::string, Vec4, std::less<>> vectors_;
  std::map<std::string, std::shared_ptr<const Texture>, std::less<>> textures_;
};

}  // namespace fh
