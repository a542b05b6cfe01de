/*
 * Loads the player record from its JSON text on the first call of Data and keeps it in memory for
 * the run. Changes made through Data reach the preference store only when Save writes the whole
 * record again. Apart from that, the component refreshes a day stamp on a timer.
 */
#include "game/foundation/settings/player_data.h"

#include <optional>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/preferences/preferences.h"
#include "game/foundation/utilities/i_time.h"

namespace fh {
namespace {

constexpr char kRecordKey[] = "PlayerData";
constexpr char kStampKey[] = "PlayerData_Space";
constexpr double kStampSeconds = 2;

RunState<std::optional<Player>> record;

Player ReadRecord() {
  const std::string text = Preferences::GetString(kRecordKey);
  try {
    return text.empty() ? Player() : ValueOr(ParseJson(text), Player());
  } catch (const ValueError& error) {
    Log::Warning("The player record cannot be read, and starts anew: {}", error.what());
    return {};
  }
}

std::string RecordText() { return ToJson(WriteValue(PlayerData::Data())); }

void RefreshStamp() {
  // Called once at the start and then by the timer, so a day that begins during play is stamped
  // too.
  if (ITime::LoginSpacing(kStampKey, true)) ITime::LoginSpaceComplete(kStampKey);
}

}  // namespace

void Player::Describe(Fields& fields) {
  FIELD(objectInt);
  FIELD(ChuangYeLiBao);
  FIELD(firstGuide);
}

Player& PlayerData::Data() {
  if (!*record) *record = ReadRecord();
  return **record;
}

void PlayerData::Save() {
  // With no record loaded there is nothing new to write, and the stored text stays untouched.
  if (*record) Preferences::SetString(kRecordKey, RecordText());
}

void PlayerData::SaveServer() {
  if (*record) Log::Info("Save_PlayerData:{}", RecordText());
}

void PlayerData::OnStart() {
  RefreshStamp();
  RepeatTimer("RefreshStamp", kStampSeconds, kStampSeconds, RefreshStamp);
}

}  // namespace fh
