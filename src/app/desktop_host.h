// The desktop's stand-in for the phone application round the game. Every rewarded video gets exactly one
// answer, no interstitial is ever loaded, and whatever a phone would send away goes into the host journal.
#pragma once

#include <functional>
#include <string>

#include "app/host_journal.h"
#include "engine/host/host.h"

namespace fh {

enum class VideoMode {
  // The player sits through a sponsor break, or skips it.
  SponsorBreak,
  // These three show nothing.
  Succeed,
  Fail,
  NoneLoaded,
};

class DesktopHost : public HostApplication {
 public:
  // Attaches itself to the bridge, and reads the links' addresses.
  explicit DesktopHost(const std::string& profile);

  Value Call(std::string_view method, const std::vector<std::string>& arguments) override;

  VideoMode videoMode = VideoMode::SponsorBreak;
  // Without one, a link goes into the journal only.
  std::function<void(const std::string& address)> browser;

 private:
  void ShowVideo();

  HostJournal journal_;
  int breaks_shown_ = 0;
};

}  // namespace fh
