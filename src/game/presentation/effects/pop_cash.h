// The coins that spring up where money is earned. With `UseHUD` the amount is left to the floating numbers;
// without, the effect shows it itself.
#pragma once

#include <string>

#include "game/presentation/effects/effect_entities.h"

namespace fh {

class AudioSource;
class Text;

struct PopCashEffectEntityLogicData : Reference {
  static Pooled<PopCashEffectEntityLogicData> Create(std::string cashStr, Vec3 wPos, bool useHUD,
                                                     bool useAudio);

  std::string CashText;
  Vec3 CashPos{};
  bool UseHUD = false;
  bool UseAudio = false;
};

struct PopCashEffect final : Component {
  void Describe(Fields& fields) override;

  Ref<Text> mText;
  Ref<Object> mTextMove;
  Ref<AudioSource> mAudioSource;
};

class PopCashEffectEntityLogic final : public EffectEntityLogic {
 public:
  void OnShow(const UserData& userData) override;

 private:
  void FloatText(const PopCashEffect& effect, const std::string& text);
};

void ShowPopCash(std::string cashStr, Vec3 position, bool useHUD, bool useAudio);

}  // namespace fh
