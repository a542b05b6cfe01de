// Fixed values that several features share. What a designer tunes is in the data tables instead.
#pragma once

#include <glm/vec2.hpp>

namespace fh::Constant {

namespace Game {
inline constexpr double DEFAULT_GOLD = 20000;  // at the first run and after every rebirth

inline constexpr float LINEUP_DISTANCE = 0.65f;  // metres between the places of a queue
inline constexpr int DEFAULT_MAX_LINEUP = 6;

// Metres per second.
inline constexpr int CAR_SPEED = 10;
inline constexpr float CUSTOMWER_MIN_SPEED = 2.52f;
inline constexpr float CUSTOMWER_MAX_SPEED = 3.48f;

// The window that the tutorial cuts around an object of the venue.
inline constexpr glm::vec2 HoleRect{150, 150};

inline constexpr float PosCashTime = 1;         // seconds waited after a pop-up cash effect
inline constexpr float EffectTime = 2;          // seconds of a fixed effect, and of a change of clothes
inline constexpr int WaterDispenserRatio = 30;  // percent of finished games that are followed by a drink

inline constexpr char InvestorDayAdCount[] = "InvestorDayAdCount";  // key of a day counter

// Data nodes: the next upgrade form opens on its coach tab, or on archery's famous athlete.
inline constexpr char GrowGiftTip[] = "GrowGiftTip";
inline constexpr char SevenActivityTip[] = "SevenActivityTip";
}  // namespace Game

namespace AssetPriority {
inline constexpr int SportEntity = 10;
inline constexpr int UIAsset = 100;
inline constexpr int SoundAsset = 101;
}  // namespace AssetPriority

namespace Common {
inline constexpr float Min_Distance = 0.2f;
inline constexpr int Loop_MaxTime = 100;
}  // namespace Common

namespace CustomerAnimation {
inline constexpr char Walk[] = "walk";
inline constexpr char Run[] = "run";
inline constexpr char Idle[] = "idle";
inline constexpr char Change[] = "change";
}  // namespace CustomerAnimation

namespace DataNode {
inline constexpr char IsSwitchingSportVenue[] = "IsSwitchingSportVenue";
inline constexpr char TrueSwitchingSportVenueForGuide[] = "TrueSwitchingSportVenueForGuide";
}  // namespace DataNode

// The data nodes of the procedures.
namespace ProcedureRunnigData {
inline constexpr char NextSceneName[] = "NextSceneName";
inline constexpr char CanChangeProcedure[] = "CanChangeProcedure";
inline constexpr char GameIsLoaded[] = "GameIsLoaded";
}  // namespace ProcedureRunnigData

}  // namespace fh::Constant
