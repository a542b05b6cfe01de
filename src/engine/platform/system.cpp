#include "engine/platform/system.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/log.h"

namespace fh {
namespace {

std::atomic<bool> was_stop_signalled = false;

bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0';
}

// SDL would otherwise try each kind of box in turn, and the helper program of one of them writes its own
// complaint where there is no display.
bool MayHaveDisplay() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  const std::string_view chosen = driver != nullptr ? driver : "";
  if (chosen == "offscreen" || chosen == "dummy") return false;
  return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY");
}

// The box does not wrap its text by itself.
std::string Wrapped(std::string_view text) {
  constexpr std::size_t kWidest = 72;
  std::string wrapped;
  std::size_t line_start = 0;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find(' ', start), text.size());
    if (wrapped.size() > line_start && wrapped.size() - line_start + (end - start) > kWidest) {
      wrapped.back() = '\n';
      line_start = wrapped.size();
    }
    wrapped.append(text.substr(start, end - start)).push_back(' ');
    start = end + 1;
  }
  if (!wrapped.empty()) wrapped.pop_back();
  return wrapped;
}

}  // namespace

void System::CatchStopSignals() {
  // SIGHUP comes when the terminal that started the game closes.
  for (const int signal : {SIGINT, SIGTERM, SIGHUP})
    std::signal(signal, [](int) { was_stop_signalled = true; });
}

bool System::WasStopSignalled() { return was_stop_signalled; }

void System::ShowError(const std::string& message) {
  if (MayHaveDisplay())
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Fieldhouse", Wrapped(message).c_str(), nullptr);
}

void System::OpenInBrowser(const std::string& address) {
  if (SDL_OpenURL(address.c_str()) != 0) Log::Warning("{} cannot be opened: {}", address, SDL_GetError());
}

}  // namespace fh
