/*
 * Answers the game's calls to its host on the desktop. Call replies to polls at once and journals
 * the other methods before acting on them; results of videos and interstitials go back separately,
 * through Host::Send.
 */
#include "app/desktop_host.h"

#include "app/sponsor_break.h"
#include "engine/core/assets.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/host/links.h"

namespace fh {
namespace {

constexpr std::string_view kLinksAsset = "Assets/GameMain/links.json";

// A missing file reads as an empty map and sets no links. A malformed one is logged, and links set
// before the error stay.
void ReadLinks() {
  try {
    const Value links = ParseJson(Assets::Read(kLinksAsset).value_or("{}"));
    for (const auto& [name, address] : links.Members()) Links::Set(name, address.AsString());
  } catch (const ValueError& error) {
    Log::Warning("{}: {}", kLinksAsset, error.what());
  }
}

void AnswerVideo(bool was_watched) { Host::Send(was_watched ? "RewardSuccess" : "RewardFail"); }

}  // namespace

DesktopHost::DesktopHost(const std::string& profile) : journal_(profile) {
  Host::Attach(*this);
  ReadLinks();
}

Value DesktopHost::Call(std::string_view method, const std::vector<std::string>& arguments) {
  // Buttons ask these every second, so they stay out of the journal.
  if (method == "IsReadyReward") return videoMode != VideoMode::NoneLoaded;
  if (method == "IsInterLoad") return false;

  journal_.Append(method, arguments);
  if (method == "ShowReward") {
    ShowVideo();
  } else if (method == "ShowInter") {
    Host::Send("InterFail");
  } else if (method == Links::kOpenMethod && browser) {
    browser(arguments.at(0));
  }
  return {};
}

void DesktopHost::ShowVideo() {
  // Succeed reports a watched video; Fail and NoneLoaded both report a failed one.
  if (videoMode != VideoMode::SponsorBreak) return AnswerVideo(videoMode == VideoMode::Succeed);
  try {
    SponsorBreak::Show(breaks_shown_++, AnswerVideo);
  } catch (const std::exception& error) {
    // A card that cannot be shown still owes the game its answer.
    Log::Error("{}", error.what());
    AnswerVideo(false);
  }
}

}  // namespace fh
