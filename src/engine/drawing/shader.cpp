#include "engine/drawing/shader.h"

#include <fmt/core.h>

#include <sstream>

#include "engine/core/assets.h"
#include "engine/core/run_state.h"
#include "engine/drawing/gpu.h"
#include "engine/drawing/material.h"
#include "engine/drawing/shader_program.h"
#include "engine/objects/fields.h"

namespace fh {
namespace {

using Names = std::initializer_list<std::string_view>;

constexpr int kMaxIncludeDepth = 8;

RunState<std::map<std::string, std::shared_ptr<Shader>, std::less<>>> shaders;

std::string ReadFile(std::string_view file) {
  const std::string asset = fmt::format("Assets/Kit/Shaders/{}", file);
  std::optional<std::string> text = Assets::Read(asset);
  if (!text) throw ValueError(fmt::format("there is no shader {}", asset));
  return std::move(*text);
}

// The position of the word is the enum's value, so each list of names must keep the order of its
// enum: "add" is at 3, as Blend::Add is.
template <class Choice>
void Choose(Choice& choice, Names names, std::string_view word) {
  choice = static_cast<Choice>(IndexOfName(names, word));
}

// Puts the included files in, and takes the draw state out.
std::string Expand(const std::string& source, DrawState& state, int depth = 0) {
  // The shader itself is at depth 0, so eight nested includes pass and the ninth throws, which
  // ends a cycle of files.
  if (depth > kMaxIncludeDepth) throw ValueError("a shader includes itself");
  std::string expanded;
  std::istringstream lines(source);
  for (std::string line; std::getline(lines, line); expanded += '\n') {
    std::string directive, first, second;
    std::istringstream(line) >> directive >> first >> second;
    if (directive == "#include" && first.size() > 2) {
      expanded += Expand(ReadFile(first.substr(1, first.size() - 2)), state, depth + 1);
    } else if (directive != "#pragma") {
      expanded += line;
    } else if (first == "blend") {
      Choose(state.blend, {"off", "alpha", "premultiplied", "add", "least_alpha", "fill_alpha"}, second);
    } else if (first == "depth") {
      Choose(state.depth, {"write", "test", "off"}, second);
    } else if (first == "cull") {
      Choose(state.cull, {"back", "off"}, second);
    } else {
      throw ValueError(fmt::format("a shader has the unknown pragma '{}'", first));
    }
  }
  return expanded;
}

}  // namespace

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
  if (const auto known = shaders->find(name); known != shaders->end()) return known->second;
  // A missing file throws here, before anything is stored, so a later call looks for it again.
  auto shader = std::make_shared<Shader>(std::string(name), ReadFile(fmt::format("{}.glsl", name)));
  shaders->emplace(name, shader);
  return shader;
}

std::shared_ptr<Shader> Shader::FromDescription(const Value& name) { return Find(name.AsString()); }

Shader::Shader(std::string name, std::string source) : name_(std::move(name)) {
  // The #line makes compile errors count from the top of the shader's own file and not from the
  // prelude's.
  source_ = Expand(ReadFile("prelude.glsl") + "#line 1\n" + source, state_);
}

Shader::~Shader() = default;

ShaderProgram* Shader::Program(const ShaderVariant& variant) {
  std::unique_ptr<ShaderProgram>& program = programs_[variant];
  if (!program) {
    const std::string defines =
        fmt::format("#define PASS {}\n#define MAX_BONES {}\n#define MAX_PALETTE {}\n{}{}", variant.pass,
                    DrawCall::kMaxBones, Material::kMaxPalette, variant.isSkinned ? "#define SKINNED\n" : "",
                    variant.hasPalette ? "#define PALETTE\n" : "");
    program = std::make_unique<ShaderProgram>(name_, defines + source_);
  }
  // Prepare runs on every call, since a new GL context needs the program compiled again.
  return program->Prepare() ? program.get() : nullptr;
}

}  // namespace fh
