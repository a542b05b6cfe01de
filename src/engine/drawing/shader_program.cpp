/*
 * Compiles and links one shader variant in the current GL context, and sets its uniforms for a
 * draw. Prepare does its work when the program object is new and then lists the active uniforms.
 * Use walks that list and fills each entry from the table of engine uniforms, from a texture or
 * from a vector of the material. Prepare must have returned true before Use, because the locations
 * come from it.
 */
#include "engine/drawing/shader_program.h"

#include <GLES3/gl3.h>

#include <cmath>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/log.h"
#include "engine/drawing/gpu.h"
#include "engine/drawing/lighting.h"
#include "engine/drawing/material.h"
#include "engine/drawing/texture.h"
#include "engine/time/time.h"

namespace fh {
namespace {

constexpr int kLogLength = 2048;
// This includes the closing null, so a name has at most 127 characters.
constexpr int kNameLength = 128;

void Set(int location, const Mat4& matrix) {
  glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(matrix));
}
void Set(int location, Vec4 vector) { glUniform4fv(location, 1, glm::value_ptr(vector)); }
void Set(int location, Vec3 vector) { glUniform3fv(location, 1, glm::value_ptr(vector)); }
void Set(int location, Vec2 vector) { glUniform2fv(location, 1, glm::value_ptr(vector)); }
void Set(int location, float number) { glUniform1f(location, number); }
void Set(int location, Color color) { glUniform4f(location, color.r, color.g, color.b, color.a); }

// Takes at least one bone; those past kMaxBones are left out.
void Set(int location, std::span<const Mat4> bones) {
  glUniformMatrix4fv(location, std::min<int>(bones.size(), DrawCall::kMaxBones), GL_FALSE,
                     glm::value_ptr(bones[0]));
}

// Slot 0, and any slot that the palette does not reach, is white.
void Set(int location, const std::vector<Color>& palette) {
  std::array<Color, Material::kMaxPalette + 1> slots;
  // The palette's first colour lands in slot 1: three colours fill slots 1 to 3, and the rest keep
  // the default Color. Colours past kMaxPalette are dropped.
  std::copy_n(palette.begin(), std::min<int>(palette.size(), Material::kMaxPalette), slots.begin() + 1);
  // Sends the whole array from the address of its first float, which relies on a Color being four
  // floats in a row.
  glUniform4fv(location, slots.size(), &slots[0].r);
}

// A point for a perspective view; for an orthographic one, the direction towards the viewer.
Vec4 Eye(const GpuView& view) {
  // The columns of the inverted view are the camera's axes and position in the world. A
  // perspective projection has 0 in its last corner and an orthographic one has 1. The result's w
  // tells a shader which it got: 1 for the position, 0 for the direction.
  const Mat4 eye = glm::inverse(view.view);
  return view.projection[3][3] == 0 ? eye[3] : -eye[2];
}

// Makes one table entry. The lambda captures nothing, so it converts to a plain function pointer,
// and `value` is worked out anew at every draw. Its type picks the overload of Set.
#define ENGINE_UNIFORM(name, value)                                                                       \
  {                                                                                                       \
    name, [](int location, [[maybe_unused]] const DrawCall& call, [[maybe_unused]] const GpuView& view) { \
      Set(location, value);                                                                               \
    }                                                                                                     \
  }

// These are declared in prelude.glsl.
const std::map<std::string_view, void (*)(int, const DrawCall&, const GpuView&)> kEngineUniforms{
    ENGINE_UNIFORM("uModel", call.model),
    ENGINE_UNIFORM("uView", view.view),
    ENGINE_UNIFORM("uProjection", view.projection),
    ENGINE_UNIFORM("uViewProjection", view.projection* view.view),
    ENGINE_UNIFORM("uEye", Eye(view)),
    ENGINE_UNIFORM("uTargetSize", view.target->Size()),
    ENGINE_UNIFORM("uTime", static_cast<float>(Time::Now())),
    ENGINE_UNIFORM("uToSun", -Normalized(Lighting::Current().sunDirection)),
    ENGINE_UNIFORM("uSunColor", Lighting::Current().sunColor),
    ENGINE_UNIFORM("uAmbientAbove", Lighting::Current().ambientAbove),
    ENGINE_UNIFORM("uAmbientBelow", Lighting::Current().ambientBelow),
    ENGINE_UNIFORM("uShadowColor", Lighting::Current().shadowColor),
    ENGINE_UNIFORM("uBones[0]", call.bones),
    ENGINE_UNIFORM("uPalette[0]", call.material->palette),
};

#undef ENGINE_UNIFORM

// A material stores its properties as Vec4; the uniform's declared type decides how many
// components are sent, so a float gets x alone.
void SetProperty(int location, GLenum type, Vec4 value) {
  switch (type) {
    case GL_FLOAT: return Set(location, value.x);
    case GL_FLOAT_VEC2: return Set(location, Vec2(value));
    case GL_FLOAT_VEC3: return Set(location, Vec3(value));
    case GL_FLOAT_VEC4: return Set(location, value);
  }
}

// The call's own texture replaces only _MainTex. A texture that the material lacks becomes white,
// which leaves a colour multiplied by it unchanged.
const Texture& TextureFor(const DrawCall& call, std::string_view name) {
  if (call.texture != nullptr && name == "_MainTex") return *call.texture;
  const Texture* own = call.material->GetTexture(name);
  return own != nullptr ? *own : PixelTexture::White();
}

}  // namespace

bool ShaderProgram::Prepare() {
  // Ensure is true once for each new program object. A failure is remembered in is_usable_, so a
  // broken shader is not compiled and logged again at every draw.
  if (program_.Ensure()) {
    // The first step that fails stops the rest, so linking is tried only with two compiled stages.
    is_usable_ = AttachStage(GL_VERTEX_SHADER, "#define VERTEX\n") &&
                 AttachStage(GL_FRAGMENT_SHADER, "#define FRAGMENT\n") && Link();
    if (is_usable_) ListUniforms();
  }
  return is_usable_;
}

bool ShaderProgram::AttachStage(unsigned stage, const char* define) {
  const GLuint shader = glCreateShader(stage);
  // GLSL wants #version before everything else, so it goes in here, ahead of the stage's define
  // and of the defines that source_ begins with.
  const std::array parts{"#version 300 es\n", define, source_.c_str()};
  glShaderSource(shader, parts.size(), parts.data(), nullptr);
  glCompileShader(shader);
  GLint is_compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &is_compiled);
  if (is_compiled == GL_FALSE) {
    char log[kLogLength] = "";
    glGetShaderInfoLog(shader, kLogLength, nullptr, log);
    Log::Error("The shader '{}' does not compile: {}", name_, log);
  }
  glAttachShader(program_.Id(), shader);
  // This only marks the shader for deletion; GL keeps it while it is attached to the program.
  glDeleteShader(shader);
  return is_compiled != GL_FALSE;
}

bool ShaderProgram::Link() {
  glLinkProgram(program_.Id());
  GLint is_linked = GL_FALSE;
  glGetProgramiv(program_.Id(), GL_LINK_STATUS, &is_linked);
  if (is_linked == GL_FALSE) {
    char log[kLogLength] = "";
    glGetProgramInfoLog(program_.Id(), kLogLength, nullptr, log);
    Log::Error("The shader '{}' does not link: {}", name_, log);
  }
  return is_linked != GL_FALSE;
}

void ShaderProgram::ListUniforms() {
  // Locations belong to one linked program, so a list from an earlier context is of no use.
  uniforms_.clear();
  GLint count = 0;
  glGetProgramiv(program_.Id(), GL_ACTIVE_UNIFORMS, &count);
  for (GLint i = 0; i < count; ++i) {
    char name[kNameLength] = "";
    GLint length = 0;
    GLenum type = 0;
    glGetActiveUniform(program_.Id(), i, kNameLength, nullptr, &length, &type, name);
    // GL reports an array under the name of its first element, which is why the table has
    // "uBones[0]" and not "uBones".
    const auto own = kEngineUniforms.find(name);
    uniforms_.push_back({name, glGetUniformLocation(program_.Id(), name), type,
                         own != kEngineUniforms.end() ? own->second : nullptr});
  }
}

void ShaderProgram::Use(const DrawCall& call, const GpuView& view) const {
  // The program must be current first, because the glUniform calls act on the current one.
  glUseProgram(program_.Id());
  // Only samplers advance the unit: a sampler, a vector and another sampler use units 0 and 1.
  for (int unit = 0; const Uniform& uniform : uniforms_) {
    if (uniform.setter != nullptr) {
      uniform.setter(uniform.location, call, view);
    } else if (uniform.type == GL_SAMPLER_2D) {
      // The unit is chosen before Bind, which binds to whichever unit is active.
      glActiveTexture(GL_TEXTURE0 + unit);
      TextureFor(call, uniform.name).Bind();
      glUniform1i(uniform.location, unit++);
    } else {
      SetProperty(uniform.location, uniform.type, call.material->GetVector(uniform.name));
    }
  }
}

}  // namespace fh
