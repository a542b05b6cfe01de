#include "playtest/monkey.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/host/application.h"
#include "engine/objects/world.h"
#include "engine/time/time.h"
#include "engine/ui/event_system.h"
#include "playtest/game_access.h"
#include "playtest/press_point.h"

namespace fh {
namespace {

constexpr double kStuckSeconds = 30;
// After this long away from the main screen it makes for it.
constexpr double kRoamSeconds = 20;
constexpr std::array kAbsences{2.0, 60.0, 400.0, 3 * 3600.0, 26 * 3600.0};

class Monkey {
 public:
  Monkey(Driver& driver, std::uint64_t seed) : driver_(driver), random_(seed) {}

  MonkeyReport Run(double seconds) {
    MonkeyReport report;
    const double end = Time::RealNow() + seconds;
    for (; Time::RealNow() < end && report.whyStuck.empty(); ++report.actions) {
      Act();
      // Long enough for a form to have opened, so that the quit dialog is never pressed blindly.
      Pause(random_.Float(0.1f, 0.6f));
      report.whyStuck = WhyStuck();
    }
    if (IsFormOpen(kQuitForm)) DeclineToQuit();
    return report;
  }

 private:
  static constexpr std::string_view kQuitForm = "QuitForm";

  void Act() {
    if (IsFormOpen(kQuitForm)) return DeclineToQuit();
    if (Time::RealNow() - last_at_home_ > kRoamSeconds)
      return Chance(40) ? driver_.Back() : PressSomething(0);

    const int roll = random_.Int(0, 100);
    if (roll < 50) return PressSomething(0);
    if (roll < 58) return PressSomething(random_.Float(0.3f, 3));
    if (roll < 72) return driver_.PressAt(AnyPoint());
    if (roll < 84) return DragAnywhere();
    if (roll < 87) return PinchAnyhow();
    if (roll < 89) return driver_.TurnWheel(random_.Float(-4, 4));
    if (roll < 99) return driver_.Back();
    driver_.Away(kAbsences[random_.Int(0, kAbsences.size())]);
  }

  void DeclineToQuit() {
    driver_.Back();
    Pause(1);
  }

  void PressSomething(double seconds) {
    std::vector<Object*> candidates;
    World::Root().ForEach(
        [&](Object& object) {
          if (object.Get<PointerHandler>() != nullptr) candidates.push_back(&object);
        },
        Inactive::Skip);
    while (!candidates.empty()) {
      const auto candidate = candidates.begin() + random_.Int(0, static_cast<int>(candidates.size()));
      if (const std::optional<Vec2> point = FindPressPoint(**candidate))
        return driver_.PressAt(*point, seconds);
      candidates.erase(candidate);
    }
    driver_.PressAt(AnyPoint());
  }

  void DragAnywhere() {
    const Vec2 from = AnyPoint();
    driver_.Drag(from, AnyPoint());
  }

  void PinchAnyhow() {
    const float from = AnyPoint().x;
    driver_.Pinch(from, AnyPoint().x);
  }

  Vec2 AnyPoint() { return Screen::Size() * Vec2{random_.Float(0, 1), random_.Float(0, 1)}; }
  bool Chance(int percent) { return random_.Int(0, 100) < percent; }

  void Pause(double seconds) {
    driver_.WaitUntil(
        [this] {
          Watch();
          return false;
        },
        std::max(seconds, 2 * driver_.FrameSeconds()));
  }

  void Watch() {
    if (EventSystem::IsInputOn()) last_with_input_ = Time::RealNow();
    // A tutorial keeps the player from the main screen, which is in order for as long as it moves on.
    const auto tutorial_before = std::exchange(tutorial_, TutorialCursor());
    if (IsMainScreenInFront() || tutorial_ != tutorial_before) last_at_home_ = Time::RealNow();
  }

  std::string WhyStuck() const {
    if (Application::IsQuitRequested()) return "the game quit";
    if (IsFormOpen("SystemSure")) return "the game asks for a restart";
    if (Time::RealNow() - last_with_input_ > kStuckSeconds) return "input stayed off";
    if (Time::RealNow() - last_at_home_ <= kRoamSeconds + kStuckSeconds) return {};
    return fmt::format("the main screen cannot be reached from {}", fmt::join(OpenFormNames(), ", "));
  }

  Driver& driver_;
  RandomStream random_;
  double last_with_input_ = Time::RealNow();
  double last_at_home_ = Time::RealNow();
  std::pair<int, int> tutorial_;
};

}  // namespace

MonkeyReport RunMonkey(Driver& driver, double seconds, std::uint64_t seed) {
  return Monkey(driver, seed).Run(seconds);
}

}  // namespace fh
