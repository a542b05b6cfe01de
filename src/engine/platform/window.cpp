#include "engine/platform/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <fmt/core.h>

#include <cstdarg>
#include <cstdio>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/drawing/frame_drawer.h"
#include "engine/drawing/gpu_object.h"
#include "engine/drawing/texture.h"

namespace fh {
namespace {

constexpr int kSmallestSide = 240;

// A software renderer takes and frees megabytes in every frame. Handing them back to the system each time
// costs a third of the time that drawing a form takes.
void KeepFreedMemory() {
#ifdef __GLIBC__
  mallopt(M_TRIM_THRESHOLD, 16 << 20);
#endif
}

// While SDL looks for a display, libwayland writes a line of its own about why there is none, beside the
// game's one. Its later messages go to standard error as they always would.
bool is_looking_for_a_display = false;

void WriteWaylandMessage(const char* format, va_list arguments) {
  if (!is_looking_for_a_display) std::vfprintf(stderr, format, arguments);
}

void TakeWaylandMessages() {
  static void* const wayland = dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_GLOBAL);
  if (wayland == nullptr) return;
  using Writer = decltype(&WriteWaylandMessage);
  if (auto* set_writer = reinterpret_cast<void (*)(Writer)>(dlsym(wayland, "wl_log_set_handler_client"))) {
    set_writer(WriteWaylandMessage);
  }
}

[[noreturn]] void Fail(std::string_view what) {
  throw WindowError(fmt::format("{} ({})", what, SDL_GetError()));
}

}  // namespace

Window::Window(const WindowOptions& options) {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, options.offscreen ? "offscreen" : nullptr,
                          options.offscreen ? SDL_HINT_OVERRIDE : SDL_HINT_DEFAULT);
  if (!options.offscreen) TakeWaylandMessages();
  is_looking_for_a_display = true;
  const bool has_video = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  is_looking_for_a_display = false;
  if (options.offscreen) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (!has_video) Fail("There is no display to open a window on");
  try {
    Open(options);
  } catch (const WindowError&) {
    Close();
    throw;
  }
  KeepFreedMemory();
  GpuObject::BeginContext();
}

Window::~Window() {
  GpuObject::EndContext();
  Close();
}

void Window::Open(const WindowOptions& options) {
  // Left to choose, SDL falls back on a driver that shows nothing, and the game would play unseen.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  const bool is_unseen = driver == "offscreen" || driver == "dummy";
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if (is_unseen && !options.offscreen && (asked == nullptr || *asked == '\0')) {
    throw WindowError("There is no display to open a window on");
  }

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // The scene is drawn into buffers of our own.

  const Uint32 flags =
      options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options.width, options.height, SDL_WINDOW_OPENGL | flags);
  if (window_ != nullptr) context_ = SDL_GL_CreateContext(window_);
  if (context_ == nullptr) Fail("The graphics driver gives no OpenGL ES 3.0 context");
  SDL_SetWindowMinimumSize(window_, kSmallestSide, kSmallestSide);
  is_paced_ = !is_unseen && SDL_GL_SetSwapInterval(1) == 0;
}

void Window::Close() {
  if (context_ != nullptr) SDL_GL_DeleteContext(context_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Present() {
  const RenderTexture& picture = FrameDrawer::Picture();
  const glm::ivec2 size = PixelSize();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, picture.FlatFramebuffer());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, picture.Width(), picture.Height(), 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
  SDL_GL_SwapWindow(window_);
}

glm::ivec2 Window::PixelSize() const {
  glm::ivec2 size{};
  SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
  return size;
}

float Window::PixelDensity() const {
  int width = 0;
  SDL_GetWindowSize(window_, &width, nullptr);
  return width > 0 ? static_cast<float>(PixelSize().x) / static_cast<float>(width) : 1;
}

}  // namespace fh
