// The starts of the offers' countdowns. Each is in the preference store from the moment at which it is set,
// and one that no feature has set in this run leaves the stored one as it is.
#pragma once

#include <optional>
#include <string_view>

namespace fh {

class StoredDate {
 public:
  explicit constexpr StoredDate(std::string_view key) : key_(key) {}

  // Sets the date to now.
  void Restart() const;
  // Takes up the stored date, or restarts when there is none.
  void ResumeOrStart() const;
  void Clear() const;

  // Seconds since the date; nothing until one of the first two above has set it in this run.
  std::optional<double> SecondsSince() const;
  // What is left of a countdown of this length that began then: 0 if it never did, and never more than all.
  double SecondsLeftOf(double seconds) const;

 private:
  std::string_view key_;
};

namespace IDatePrefs {

inline constexpr StoredDate onePlusTime("OnePlusTime");      // the bundle
inline constexpr StoredDate turntableTime("TurntableTime");  // the prize wheel
inline constexpr StoredDate chuangyeTime("ChuangyeTime");    // the starter pack

}  // namespace IDatePrefs

}  // namespace fh
