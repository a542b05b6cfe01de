// A Shader is the GLSL ES 3.00 file Assets/Kit/Shaders/<name>.glsl. It is read without a GL context and
// compiled when first drawn with; one that does not compile is logged once and draws nothing.
//
// The file holds both stages, under `#ifdef VERTEX` and `#ifdef FRAGMENT`, and may `#include "other.glsl"`.
// prelude.glsl stands before it and declares the attributes, the engine's uniforms, `fragColor`, and VARYING,
// which is `out` or `in` as the stage needs. PASS is the number of the pass. Any other uniform is a property
// of the material. The first word of each list is the default of these lines:
//
//   #pragma blend off | alpha | premultiplied | add | least_alpha | fill_alpha
//   #pragma depth write | test | off
//   #pragma cull back | off
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace fh {

class ShaderProgram;
class Value;

// LeastAlpha leaves the colour alone and keeps the smaller alpha. FillAlpha then mixes its colour in by as
// much as the target's alpha falls short of 1.
enum class Blend { Off, Alpha, Premultiplied, Add, LeastAlpha, FillAlpha };
enum class Depth { Write, Test, Off };
enum class Cull { Back, Off };

struct DrawState {
  Blend blend = Blend::Off;
  Depth depth = Depth::Write;
  Cull cull = Cull::Back;

  bool operator==(const DrawState&) const = default;
};

// Compiled apart, with PASS, SKINNED and PALETTE defined to match.
struct ShaderVariant {
  int pass = 0;
  bool isSkinned = false;
  bool hasPalette = false;

  auto operator<=>(const ShaderVariant&) const = default;
};

class Shader {
 public:
  // The same object for the same name. Throws ValueError when there is no such file.
  static std::shared_ptr<Shader> Find(std::string_view name);
  // A template gives the name.
  static std::shared_ptr<Shader> FromDescription(const Value& name);

  Shader(std::string name, std::string source);
  ~Shader();

  const std::string& Name() const { return name_; }
  const DrawState& State() const { return state_; }

  // For Gpu. Null when it does not compile.
  ShaderProgram* Program(const ShaderVariant& variant);

 private:
  std::string name_;
  std::string source_;
  DrawState state_;
  std::map<ShaderVariant, std::unique_ptr<ShaderProgram>> programs_;
};

}  // namespace fh
