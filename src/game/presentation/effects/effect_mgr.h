// Plays the venue's named particle effects from instances made at start. Plays that come in a rush are
// dropped.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/singleton.h"

namespace fh {

namespace EffectName {
inline constexpr char Build[] = "fx-jianzao";
inline constexpr char Upgrade[] = "fx--tchechang";
inline constexpr char UnlockSportPos[] = "UnlockSportPos";
}  // namespace EffectName

// On the top object of each effect, whose particles play when it is enabled.
class EffectController final : public Component {
 public:
  void Play();
  bool IsPlaying() const { return GetObject().IsActiveSelf(); }

  void Describe(Fields& fields) override;

  int poolNumber = 1;
  float durationMax = 4;
};

class EffectMgr final : public Singleton<EffectMgr> {
 public:
  // When all instances of that name are playing, the first starts again at the new place.
  void Play(std::string_view effectName, Vec3 position);

  void Describe(Fields& fields) override;
  void OnCreate() override;

 private:
  // Inactive objects to copy, each named as its effect.
  std::vector<Ref<EffectController>> effectList;

  std::map<std::string, std::vector<Ref<EffectController>>, std::less<>> effects;
  std::optional<double> lastTime;
};

}  // namespace fh
