/*
 * Switches plus signs on and off to match the saved game: the count of built sports picks the lot,
 * and the number of archery lanes picks the lane. ResetMarkers clears the lots and works out both
 * anew, while GetNextArrowPos plays an effect at the place bought last. Objects are looked up by
 * tag and path on each call, and markers that are not found are skipped.
 */
#include "game/sports/markers/plus_mgr.h"

#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/settings/sport_settings.h"
#include "game/mainscreen/ads/ad_buttons.h"
#include "game/presentation/effects/effect_mgr.h"
#include "game/sports/building/base_sport.h"
#include "game/sports/manager/sport_mgr_component.h"

namespace fh {
namespace {

constexpr int kArrowLanes = 9;
constexpr float kMarkerLift = 0.1f;

void SetLotMarker(SportEnum sport, bool is_shown) {
  for (Object* lot : Object::FindAllWithTag(SportName(sport))) {
    if (Object* plus = lot->Find("Plus")) plus->SetActive(is_shown);
  }
}

Object* ArrowPart(const std::string& path) {
  Object* venue = Object::FindWithTag("ArrowVenue");
  return venue != nullptr ? venue->Find("SportPosPlus/" + path) : nullptr;
}

Object* LaneShadow(int lanes) { return ArrowPart("ShadowGroup/" + std::to_string(lanes)); }

}  // namespace

Object* PlusMgr::GetEmptySportVenue(SportEnum sport) const { return Object::FindWithTag(SportName(sport)); }

void PlusMgr::HidePlus() const {
  for (const SportEnum sport : kAllSports) SetLotMarker(sport, false);
}

// The count of built sports serves as the number of the latest one, which holds because they are
// built in the order of the enum. Three built gives Baseball, so the Swimming lot is marked; with
// none or all ten built the result is None and no lot is.
void PlusMgr::CheckAndActiveNextSportPlus() const {
  const auto built = static_cast<int>(GameEntry::SettingMgr().SportGroup.m_OpenedSports.size());
  if (const SportEnum next = NextSportEnum(ToSportEnum(built)); IsSport(next)) SetLotMarker(next, true);
}

// Everything is set, not only what changes with a purchase, since a rebirth takes the lanes away again.
void PlusMgr::ActiveArrowSportPos() const {
  Object* marker = ArrowPart("Plus");
  if (marker == nullptr) return;
  const int lanes = GameEntry::SettingMgr().Arrow.m_SportNum;
  marker->SetActive(lanes < kArrowLanes);
  for (int count = 1; count < kArrowLanes; ++count) {
    Object* shadow = LaneShadow(count);
    if (shadow == nullptr) continue;
    // With 3 lanes, shadows 1 and 2 go off, 3 to 8 are on and the plus moves just above 3. With 9,
    // all the shadows and the plus are off.
    shadow->SetActive(count >= lanes);
    if (count == lanes) marker->SetPosition(shadow->Position() + kUp * kMarkerLift);
  }
}

void PlusMgr::ResetMarkers() const {
  // CheckAndActiveNextSportPlus only switches a sign on, so older ones must be cleared first.
  HidePlus();
  ActiveArrowSportPos();
  CheckAndActiveNextSportPlus();
}

// Expects the purchase to be saved already: with 4 lanes it looks up shadow 3, the mark of the
// lane just bought. Other sports use the last of their opened places.
void PlusMgr::GetNextArrowPos(SportEnum sport) const {
  if (sport != SportEnum::Arrow) {
    const Ref<BaseSport> building = GameEntry::SportsMgr().GetSport(sport);
    if (!building || building->OpendSportPoints().empty()) return;
    EffectMgr::Instance()->Play(EffectName::Upgrade, building->OpendSportPoints().back()->Position());
  } else if (const int lanes = GameEntry::SettingMgr().Arrow.m_SportNum; lanes >= kArrowLanes) {
    ActiveArrowSportPos();
  } else if (const Object* shadow = LaneShadow(lanes - 1)) {
    EffectMgr::Instance()->Play(EffectName::UnlockSportPos, shadow->Position() + kUp);
  }
}

// Repeated calls leave a single animation on the button.
void PlusMgr::AddAdButtonAnimation(Object& button) const { button.GetOrAdd<AdCanWatchButtonAnimation>(); }

}  // namespace fh
