// The player's fingers. Each call makes one move (a tap, a drag or the back key) towards its aim from
// whatever is on screen, and does nothing while no move is possible; so whoever calls again and again gets
// there, no matter what pops up in between.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "playtest/autoplay/purchase.h"
#include "playtest/driver.h"

namespace fh {

class Hands {
 public:
  explicit Hands(Driver& driver) : driver_(driver) {}

  // With `keep_buying` it holds a button that repeats.
  void Buy(const Purchase& purchase, bool keep_buying);
  void ClaimMainTask();
  // Closes the form in front, taking nothing that needs a video or is an offer.
  void Dismiss();
  // Opens what the main screen offers for a video (the investor, the bus, the speed-up, the prize wheel, the
  // double income while none runs, the timed match's entry and its doubled reward) and watches the video,
  // once for each opening; then closes the form. It also taps the spectators who cheer under cash. A grant of
  // double income that falls due is gone for from whatever form is in front. False when nothing is offered.
  bool TakeVideo();
  // The videos asked for, by the form that offered them.
  const std::map<std::string, int>& Videos() const { return videos_; }
  // The windfall whose gold is on its way since the last tap ("InvestorPanel", "SpectatorTap", ...), and when
  // that tap was, in engine time; empty when none is awaited.
  const std::string& Awaited() const { return awaited_; }
  double AwaitedSince() const { return awaited_since_; }
  void ForgetAwaited() { awaited_.clear(); }

 private:
  void BuyForSport(const Purchase& purchase, double hold);
  void BuyForGate(int gate);
  void BuyInOffice(const Purchase& purchase, double hold);
  void BuyRebirth();

  // True when that form is in front. Else it makes for the main screen, and there taps the opener.
  bool Visit(std::string_view form, Object* opener);
  // Scrolls or pans towards what is out of sight. True once it has pressed.
  bool Press(Object* object, double hold = 0);
  bool Press(std::string_view path, double hold = 0);
  void DragTowards(Vec2 target, const Rect& view);
  bool OpenOnMainScreen();
  bool TapSpectator();
  void Await(std::string_view windfall);

  Driver& driver_;
  // The form whose video has been asked for since it was opened.
  const Object* watched_ = nullptr;
  std::map<std::string, int> videos_;
  std::string awaited_;
  double awaited_since_ = 0;
  // The match whose fee the gold could not pay: its window is not opened again.
  bool is_match_declined_ = false;
};

}  // namespace fh
