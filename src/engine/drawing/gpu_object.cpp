/*
 * Ties each GL name to the context that made it by numbering the contexts. A name from an earlier
 * context never matches the current number, so Ensure makes a new one and the destructor leaves
 * the old one alone.
 */
#include "engine/drawing/gpu_object.h"

#include <GLES3/gl3.h>

#include <stdexcept>

namespace fh {
namespace {

// Never goes back to 0: after context 1 has ended the next is 2, and objects marked 1 count as
// empty.
int contexts_begun = 0;
// 0 while there is none.
int current_context = 0;

}  // namespace

GpuObject::~GpuObject() {
  // In a newer context the same number may name another object, which must not be deleted.
  if (!HasContext() || context_ != current_context) return;
  switch (kind_) {
    case Kind::Buffer: glDeleteBuffers(1, &id_); break;
    case Kind::VertexArray: glDeleteVertexArrays(1, &id_); break;
    case Kind::Texture: glDeleteTextures(1, &id_); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &id_); break;
    case Kind::Renderbuffer: glDeleteRenderbuffers(1, &id_); break;
    case Kind::Program: glDeleteProgram(id_); break;
  }
}

bool GpuObject::Ensure() {
  if (!HasContext()) throw std::logic_error("drawing needs a window");
  if (context_ == current_context) return false;
  context_ = current_context;
  switch (kind_) {
    case Kind::Buffer: glGenBuffers(1, &id_); break;
    case Kind::VertexArray: glGenVertexArrays(1, &id_); break;
    case Kind::Texture: glGenTextures(1, &id_); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &id_); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &id_); break;
    case Kind::Program: id_ = glCreateProgram(); break;
  }
  // Tells the caller that the object has no contents yet.
  return true;
}

void GpuObject::BeginContext() { current_context = ++contexts_begun; }

void GpuObject::EndContext() { current_context = 0; }

bool GpuObject::HasContext() { return current_context != 0; }

}  // namespace fh
