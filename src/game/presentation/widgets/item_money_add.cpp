/*
 * Plays one pooled pop-up: Play attaches it to a parent, puts it at its starting place, and runs a
 * half-second rise and growth side by side. When they end it is hidden, detached and marked as no
 * longer playing.
 */
#include "game/presentation/widgets/item_money_add.h"

#include "engine/core/run_state.h"
#include "engine/time/time.h"
#include "engine/tweens/tween.h"
#include "engine/ui/text.h"
#include "game/foundation/localization/localization_mgr_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/utilities/unit_utils.h"

namespace fh {
namespace {

constexpr double kLeastInterval = 0.1;
constexpr float kStartY = 350;
constexpr float kEndY = 450;
constexpr float kEndScale = 1.5f;
constexpr float kRiseSeconds = 0.5f;

// One time for all pop-ups, so the interval holds between different instances too.
RunState<double> next_allowed_time;

}  // namespace

void ItemMoneyAdd::Describe(Fields& fields) {
  PoolController::Describe(fields);
  FIELD(moneyAdd);
}

void ItemMoneyAdd::Play(double coin, Object& parent) {
  if (Time::RealNow() < *next_allowed_time) return;
  *next_allowed_time = Time::RealNow() + kLeastInterval;

  Object& object = GetObject();
  object.GetOrAdd<RectTransform>().SetIgnoresLayout(true);
  object.SetParent(&parent);
  // A reused pop-up still has the scale of 1.5 and the height of 450 from its last run, so both
  // are set back.
  object.SetLocalScale(Vec3{1});
  object.SetLocalPosition({0, kStartY, 0});
  object.SetActive(true);
  isPlaying = true;
  moneyAdd->SetText("+" + GameEntry::LocalizationMgr().GetString("UpgradeTipsText", ToUString(coin)));
  Tween::Sequence(this)
      .Append(Tween::Scale(object, kEndScale, kRiseSeconds))
      .Join(Tween::LocalMoveY(object, kEndY, kRiseSeconds))
      .OnComplete([this] {
        GetObject().SetActive(false);
        GetObject().SetParent(nullptr);
        isPlaying = false;
      });
}

}  // namespace fh
