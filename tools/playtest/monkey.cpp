#include "playtest/monkey.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <functional>

#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/host/application.h"
#include "engine/objects/world.h"
#include "engine/time/time.h"
#include "engine/ui/event_system.h"
#include "framework/forms/ui_form.h"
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
  static constexpr std::string_view kTutorialForm = "GuidePanel";
  static constexpr int kPressesBetweenBacks = 3;

  void Act() {
    if (IsFormOpen(kQuitForm)) return DeclineToQuit();
    if (Time::RealNow() - last_at_home_ > kRoamSeconds) return MakeForHome();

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

  // As a player would: the back key, and where that changes nothing, the close button of the form in front,
  // or else something on it. Pressing anywhere could reopen what it had just closed, such as the shop from
  // the top bar, and never get home. A tutorial may want a long press on what lies under its own form.
  void MakeForHome() {
    const std::vector<std::string> forms = OpenFormNames();
    if (forms != forms_at_back_ || ++presses_since_back_ > kPressesBetweenBacks) {
      forms_at_back_ = forms;
      presses_since_back_ = 0;
      return driver_.Back();
    }
    const Ref<UIForm> front = FrontForm();
    if (!front || front->GetObject().Name() == kTutorialForm)
      return PressSomething(Chance(20) ? random_.Float(0.3f, 3) : 0);
    const auto is_close = [](const Object& object) {
      return object.Name().find("Close") != std::string::npos ||
             object.Name().find("close") != std::string::npos;
    };
    if (!PressOne(0, front->GetObject(), is_close)) PressSomething(0, &front->GetObject());
  }

  void PressSomething(double seconds, Object* within = nullptr) {
    if (!PressOne(seconds, within != nullptr ? *within : World::Root(), [](const Object&) { return true; }))
      driver_.PressAt(AnyPoint());
  }

  // Whether there was one within reach.
  bool PressOne(double seconds, Object& within, const std::function<bool(const Object&)>& is_wanted) {
    std::vector<Object*> candidates;
    within.ForEach(
        [&](Object& object) {
          if (object.Get<PointerHandler>() != nullptr && is_wanted(object)) candidates.push_back(&object);
        },
        Inactive::Skip);
    while (!candidates.empty()) {
      const auto candidate = candidates.begin() + random_.Int(0, static_cast<int>(candidates.size()));
      if (const std::optional<Vec2> point = FindPressPoint(**candidate)) {
        driver_.PressAt(*point, seconds);
        return true;
      }
      candidates.erase(candidate);
    }
    return false;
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
  std::vector<std::string> forms_at_back_;
  int presses_since_back_ = 0;
};

}  // namespace

MonkeyReport RunMonkey(Driver& driver, double seconds, std::uint64_t seed) {
  return Monkey(driver, seed).Run(seconds);
}

}  // namespace fh
