// The places of interest that the venue camera flies to.
#pragma once

#include "engine/math/math.h"
#include "game/sports/sport_enum.h"

namespace fh {

struct DRSportCameraFocus;

struct CameraFocusInfoData {
  Vec3 TargetPos{};
  float Distance = 0;
};

namespace CameraFocusInfo {

inline const CameraFocusInfoData GateFocusData{{12.7356f, 0, 31.12449f}, 110};
inline const CameraFocusInfoData ArrowFamousData{{-34.72564f, 0, 8.464676f}, 110};
inline const CameraFocusInfoData BusFocusData{{12.17134f, 0, -4.885649f}, 207.6f};
inline const Vec3 GateCloseFocusOffset{8.534961f, 0, 27.87016f};

// Null for a sport without a row.
const DRSportCameraFocus* GetSportData(SportEnum sport);
Vec3 GetCloseFocusOffset(SportEnum sport);

}  // namespace CameraFocusInfo
}  // namespace fh
