// One variant of a shader as the GPU has it. Every uniform is set for every draw, so that none keeps a value
// from the draw before.
#pragma once

#include <string>
#include <vector>

#include "engine/drawing/gpu_object.h"

namespace fh {

struct DrawCall;
struct GpuView;

class ShaderProgram {
 public:
  ShaderProgram(std::string name, std::string source) : name_(std::move(name)), source_(std::move(source)) {}

  // Compiles it if this context has not yet. False when that failed.
  bool Prepare();
  void Use(const DrawCall& call, const GpuView& view) const;

 private:
  using Setter = void (*)(int location, const DrawCall&, const GpuView&);

  struct Uniform {
    std::string name;
    int location;
    unsigned type;
    // Null for a property of the material.
    Setter setter;
  };

  bool AttachStage(unsigned stage, const char* define);
  bool Link();
  void ListUniforms();

  std::string name_;
  std::string source_;
  GpuObject program_{GpuObject::Kind::Program};
  std::vector<Uniform> uniforms_;
  bool is_usable_ = false;
};

}  // namespace fh
