// The daily sign-in: one claim a day moves the player through a calendar of four weeks. The first calendar is
// played once and the second for ever after. A day that was missed is not lost, and a clock that is set back
// gives no second claim.
#pragma once

#include "engine/math/math.h"

namespace fh {

struct DRSignIn;

enum class SignAward { Diamonds = 1, DoubleProfit, Basketball, Gold, Percent };

namespace SignCalendar {

inline constexpr int kWeekDays = 7;
inline constexpr int kDays = 4 * kWeekDays;

// At the start of play: queues the form, once a day, for a player who has got as far as basketball.
void OfferOnceADay();
// Moves the claims of an earlier save format into the count.
void TakeOverOldClaims();

// The first calendar is in use, as it is until the day of its last claim has ended.
bool IsNewSignIn();
// A day, 1 to kDays, of the calendar in use.
const DRSignIn& GetSignInData(int day);
SignAward AwardOf(const DRSignIn& row);

bool IsClaimable();
int NextDay();
// How many days of the calendar in use are claimed.
int ClaimedDays();
// Today's reward is one that a video multiplies.
bool CanDouble();

// Claims the next day for the day number `date`, and gives its row; null when that date has had its claim.
// The reward flies from `from`.
const DRSignIn* Claim(int date, bool is_double, Vec3 from);

}  // namespace SignCalendar
}  // namespace fh
