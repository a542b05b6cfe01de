#include "engine/platform/system.h"

#include <SDL.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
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

}  // namespace

void System::CatchStopSignals() {
  // SIGHUP comes when the terminal that started the game closes.
  for (const int signal : {SIGINT, SIGTERM, SIGHUP})
    std::signal(signal, [](int) { was_stop_signalled = true; });
}

bool System::WasStopSignalled() { return was_stop_signalled; }

void System::ShowError(const std::string& message) {
  if (MayHaveDisplay())
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Fieldhouse", message.c_str(), nullptr);
}

void System::OpenInBrowser(const std::string& address) {
  if (SDL_OpenURL(address.c_str()) != 0) Log::Warning("{} cannot be opened: {}", address, SDL_GetError());
}

}  // namespace fh
