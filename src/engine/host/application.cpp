/*
 * Keeps the launch settings and the wishes for the end of the run in one run-wide record, which
 * static accessors read and write. Quit only raises a flag, so whatever runs the frames has to ask
 * for it. The string getters return references into the record, so a later setter changes what a
 * kept reference shows.
 */
#include "engine/host/application.h"

#include "engine/core/run_state.h"

namespace fh {
namespace {

struct Launch {
  std::string language = "en";
  bool isDeveloper = false;
  bool isQuitRequested = false;
  std::string endFailure;
};

RunState<Launch> launch;

}  // namespace

std::string_view Application::Version() { return FIELDHOUSE_VERSION; }

const std::string& Application::SystemLanguage() { return launch->language; }
void Application::SetSystemLanguage(std::string tag) { launch->language = std::move(tag); }

bool Application::IsDeveloper() { return launch->isDeveloper; }
void Application::SetDeveloper(bool is_developer) { launch->isDeveloper = is_developer; }

void Application::Quit() { launch->isQuitRequested = true; }
bool Application::IsQuitRequested() { return launch->isQuitRequested; }

void Application::SetEndFailure(std::string message) { launch->endFailure = std::move(message); }
const std::string& Application::EndFailure() { return launch->endFailure; }

}  // namespace fh
