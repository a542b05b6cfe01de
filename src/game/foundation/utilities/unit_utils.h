// Every large amount is shown through these: scaled by thousands, with a unit suffix and a decimal point
// whatever the language. 12345 is "12.35k".
#pragma once

#include <string>

namespace fh {

namespace UnitUtils {

// The characters that a floating number reserves for one amount.
inline constexpr int UtilsMaxLength = 9;

// Without trailing zeros. Infinity shows as the largest number, and what is no number as 0.
std::string ConvertToUnit(double data, int floatCount);
// With them, so that a running counter keeps its width.
std::string ConvertToUnit2(double data, int floatCount);

}  // namespace UnitUtils

inline namespace DoubleExtensions {

inline std::string ToUString(double amount) { return UnitUtils::ConvertToUnit(amount, 2); }
inline std::string ToUString2(double amount) { return UnitUtils::ConvertToUnit2(amount, 2); }

}  // namespace DoubleExtensions

}  // namespace fh
