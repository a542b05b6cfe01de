// The ten sports, the stages of their games, and the looks and queues of the people who play them.
// The numbers are those of the data tables and the saved game, so they never change.
#pragma once

#include <array>
#include <string_view>

namespace fh {

enum class SportEnum {
  None,
  Arrow,
  Basketball,
  Baseball,
  Swimming,
  Boxing,
  Football,
  Tennis,
  Golf,
  Skate,
  Fencing,
};

inline constexpr int kSportCount = 10;

// In the order in which they are built.
inline constexpr std::array<SportEnum, kSportCount> kAllSports = {
    SportEnum::Arrow,    SportEnum::Basketball, SportEnum::Baseball, SportEnum::Swimming, SportEnum::Boxing,
    SportEnum::Football, SportEnum::Tennis,     SportEnum::Golf,     SportEnum::Skate,    SportEnum::Fencing};

inline constexpr std::array<std::string_view, kSportCount> kSportNames = {
    "Arrow",    "Basketball", "Baseball", "Swimming", "Boxing",
    "Football", "Tennis",     "Golf",     "Skate",    "Fencing"};

enum class SingleSportDetailedStage { StartEffet, EndEffect };
enum class MultiSportDetailedStage { Prepared, StartEffect, Show, EndEffect, Hide, End };

enum class HumanEnum { WhiteMan, WhiteWoman, BlackMan, BlackWoman, Famous };
enum class SexEnum { None, Man, Woman };

enum class LineUpPointEnum {
  None,
  Gate,
  Locker,
  Vending,
  Arrow = 101,
  Basketball,
  Baseball,
  Swimming,
  Boxing,
  Football,
  Tennis,
  Golf,
  Skate,
  Fencing,
};

// A sport's queue is numbered this much above the sport.
inline constexpr int kSportLineUpOffset = 100;

constexpr int SportNumber(SportEnum sport) { return static_cast<int>(sport); }

// None for a number that is no sport's.
constexpr SportEnum ToSportEnum(int number) {
  return number >= 1 && number <= kSportCount ? static_cast<SportEnum>(number) : SportEnum::None;
}

constexpr SportEnum ToSportEnum(LineUpPointEnum line_up) {
  return ToSportEnum(static_cast<int>(line_up) - kSportLineUpOffset);
}

constexpr bool IsSport(SportEnum sport) { return ToSportEnum(SportNumber(sport)) != SportEnum::None; }

constexpr LineUpPointEnum ToLineUpPointEnum(SportEnum sport) {
  if (!IsSport(sport)) return LineUpPointEnum::None;
  return static_cast<LineUpPointEnum>(SportNumber(sport) + kSportLineUpOffset);
}

// The enumerator's name, as it appears in the names of tables, settings and assets.
constexpr std::string_view SportName(SportEnum sport) {
  return IsSport(sport) ? kSportNames[SportNumber(sport) - 1] : "None";
}

// False for the six sports played in groups, true for every other value.
constexpr bool IsSingle(SportEnum sport) {
  switch (sport) {
    case SportEnum::Basketball:
    case SportEnum::Baseball:
    case SportEnum::Boxing:
    case SportEnum::Football:
    case SportEnum::Tennis:
    case SportEnum::Fencing: return false;
    default: return true;
  }
}

constexpr SportEnum NextSportEnum(SportEnum sport) {
  return IsSport(sport) ? ToSportEnum(SportNumber(sport) + 1) : SportEnum::None;
}

// The sport before this one.
constexpr SportEnum LastSportEnum(SportEnum sport) {
  return IsSport(sport) ? ToSportEnum(SportNumber(sport) - 1) : SportEnum::None;
}

constexpr SexEnum GetSexEnum(HumanEnum human) {
  switch (human) {
    case HumanEnum::WhiteMan:
    case HumanEnum::BlackMan: return SexEnum::Man;
    case HumanEnum::WhiteWoman:
    case HumanEnum::BlackWoman: return SexEnum::Woman;
    default: return SexEnum::None;
  }
}

}  // namespace fh
