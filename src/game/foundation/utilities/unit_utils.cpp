#include "game/foundation/utilities/unit_utils.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

namespace fh::UnitUtils {
namespace {

// One for each power of a thousand; the last also serves all higher ones.
constexpr auto kSuffixes = std::to_array<std::string_view>(
    {"",   "k",  "M",  "B",  "T",  "q",  "Q",  "s",  "o",  "N",  "S",  "O",  "d",  "U",  "D",  "Td",
     "qd", "Qd", "sd", "Sd", "Od", "Nd", "V",  "Uv", "Dv", "Tv", "av", "aw", "ax", "ay", "az", "ba",
     "bb", "bc", "bd", "be", "bf", "bg", "bh", "bi", "bj", "bk", "bl", "bm", "bn", "bo", "bp", "bq",
     "br", "bs", "bt", "bu", "bv", "bw", "bx", "by", "bz", "ca", "cb", "cc", "cd", "zz"});

constexpr int kDigitsPerUnit = 3;
constexpr int kSignificantDigits = 15;

// A size as d.ddd times a power of ten. Rounding in decimal makes 12.345 go up, as it reads, although the
// nearest double lies just below.
struct Decimal {
  std::int64_t digits;
  int exponent;
};

Decimal ToDecimal(double size) {
  std::string text = fmt::format("{:.{}e}", size, kSignificantDigits - 1);
  std::erase(text, '.');
  return {std::stoll(text), std::stoi(text.substr(text.find('e') + 1))};
}

// The digits up to the last decimal, without a point; halves go up.
std::string RoundedDigits(Decimal number, int decimals) {
  const int dropped = kSignificantDigits - (number.exponent + 1 + decimals);
  if (dropped <= 0) return std::to_string(number.digits) + std::string(-dropped, '0');
  for (int digit = 1; digit < dropped; ++digit) number.digits /= 10;
  return std::to_string((number.digits + 5) / 10);
}

std::string Convert(double data, int decimals, bool keep_zeros) {
  if (data == 0 || std::isnan(data)) return "0";
  Decimal number = ToDecimal(std::min(std::abs(data), std::numeric_limits<double>::max()));
  const int unit = data >= 1 ? number.exponent / kDigitsPerUnit : 0;
  number.exponent -= unit * kDigitsPerUnit;

  const std::string digits = fmt::format("{:0>{}}", RoundedDigits(number, decimals), decimals + 1);
  const bool is_negative = data < 0 && digits.find_first_not_of('0') != std::string::npos;
  const std::string whole = digits.substr(0, digits.size() - decimals);
  std::string fraction = digits.substr(whole.size());
  if (!keep_zeros) fraction.erase(fraction.find_last_not_of('0') + 1);
  return fmt::format("{}{}{}{}{}", is_negative ? "-" : "", whole, fraction.empty() ? "" : ".", fraction,
                     kSuffixes[std::min<std::size_t>(unit, kSuffixes.size() - 1)]);
}

}  // namespace

std::string ConvertToUnit(double data, int floatCount) { return Convert(data, floatCount, false); }

std::string ConvertToUnit2(double data, int floatCount) { return Convert(data, floatCount, true); }

}  // namespace fh::UnitUtils
