#include "engine/platform/system.h"

#include <SDL.h>

#include <atomic>
#include <csignal>

#include "engine/core/log.h"

namespace fh {
namespace {

std::atomic<bool> was_stop_signalled = false;

}  // namespace

void System::CatchStopSignals() {
  for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { was_stop_signalled = true; });
}

bool System::WasStopSignalled() { return was_stop_signalled; }

void System::OpenInBrowser(const std::string& address) {
  if (SDL_OpenURL(address.c_str()) != 0) Log::Warning("{} cannot be opened: {}", address, SDL_GetError());
}

}  // namespace fh
