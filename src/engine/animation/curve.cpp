/*
 * Reads keyed values and samples them at a time. Descriptions become keys, the constructor checks
 * them and works out their slopes once, and At then finds the two keys around a time and blends
 * between them. How a stretch is blended is decided by the key at its end. Keys must be in order
 * of time and at least one must exist, since the search in At relies on both.
 */
#include "engine/animation/curve.h"

#include <fmt/core.h>

#include "engine/objects/fields.h"

namespace fh {
namespace {

Vec4 ReadParts(const Value& value) {
  if (value.IsBool()) return Vec4(value.AsBool() ? 1 : 0);
  if (value.IsNumber()) return Vec4(value.AsFloat());
  if (value.IsString()) {
    const Color color = ValueOr(value, Color{});
    return {color.r, color.g, color.b, color.a};
  }
  if (std::ssize(value.Items()) > Vec4::length()) throw ValueError("a key's value has at most four numbers");
  // Parts that the list leaves out keep these values: { 1, 0.5 } becomes (1, 0.5, 0, 1).
  Vec4 parts{0, 0, 0, 1};
  for (int i = 0; const Value& item : value.Items()) parts[i++] = item.AsFloat();
  return parts;
}

// The harmonic mean, and flat at a turning point: a cubic with such slopes stays between its keys.
Vec4 SlopeBetween(Vec4 before, Vec4 after) {
  Vec4 slope{};
  for (int i = 0; i < Vec4::length(); ++i) {
    // Works part by part: slopes of 1 and 3 give 2 * 3 / 4 = 1.5, while 2 and -1 give 0. The test
    // also keeps the sum below it from being zero.
    if (before[i] * after[i] > 0) slope[i] = 2 * before[i] * after[i] / (before[i] + after[i]);
  }
  return slope;
}

Curve::Key ReadKey(const Value& description, const Value& usual_ease) {
  const std::span<const Value> items = description.Items();
  if (items.size() < 2 || items.size() > 3)
    throw ValueError("a key is { time, value } or { time, value, ease }");
  Curve::Key key =
      Curve::KeyAt(items[0].AsFloat(), ReadParts(items[1]), items.size() == 3 ? items[2] : usual_ease);
  // A boolean jumps whatever ease was given, as there is nothing between true and false.
  if (items[1].IsBool()) key.approach = Curve::Approach::Step;
  return key;
}

std::vector<Curve::Key> ReadKeys(const Value& description) {
  description.AllowOnly({"ease"});
  std::vector<Curve::Key> keys;
  keys.reserve(description.Items().size());
  for (const Value& item : description.Items()) keys.push_back(ReadKey(item, description["ease"]));
  return keys;
}

}  // namespace

Curve::Key Curve::KeyAt(float time, Vec4 value, const Value& ease) {
  Key key{.time = time, .value = value};
  // "step" and "smooth" are ways of approach and not members of Ease, so they are sorted out
  // before the name is read as one.
  const std::string_view name = ease.IsNull() ? std::string_view() : ease.AsString();
  if (name == "step") {
    key.approach = Approach::Step;
  } else if (name == "smooth") {
    key.approach = Approach::Smooth;
  } else {
    key.ease = ValueOr(ease, Ease::Linear);
  }
  return key;
}

Curve::Curve(std::vector<Key> keys, bool loops) : keys_(std::move(keys)) {
  if (keys_.empty()) throw ValueError("a curve needs a key");
  // Equal times pass, and make a jump: at that moment At already takes the later key.
  if (const auto early = std::ranges::is_sorted_until(keys_, {}, &Key::time); early != keys_.end())
    throw ValueError(fmt::format("the key at {} s comes after one at {} s", early->time, early[-1].time));
  FindSlopes(loops);
}

Curve::Curve(const Value& description, bool loops) : Curve(ReadKeys(description), loops) {}

void Curve::FindSlopes(bool loops) {
  const std::size_t last = keys_.size() - 1;
  // The mean rate of change over the stretch that ends at key i. It is zero where the stretch
  // takes no time, which would divide by zero, or is a step.
  const auto slope_into = [this](std::size_t i) {
    const float seconds = keys_[i].time - keys_[i - 1].time;
    return seconds > 0 && keys_[i].approach != Approach::Step
               ? (keys_[i].value - keys_[i - 1].value) / seconds
               : Vec4{};
  };
  for (std::size_t i = 1; i < last; ++i) keys_[i].slope = SlopeBetween(slope_into(i), slope_into(i + 1));
  // The last stretch and the first meet at the seam, so both end keys share one slope. Otherwise
  // the ends stay flat. A single key has no stretch to measure.
  if (loops && last > 0) keys_[0].slope = keys_[last].slope = SlopeBetween(slope_into(last), slope_into(1));
}

Vec4 Curve::At(float time) const {
  // The first key strictly later than `time`, so `seconds` below is above zero even where keys
  // share a time.
  const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
  if (next == keys_.begin()) return next->value;
  const Key& from = next[-1];
  if (next == keys_.end() || next->approach == Approach::Step) return from.value;

  const float seconds = next->time - from.time;
  const float t = (time - from.time) / seconds;
  if (next->approach == Approach::Eased) return Lerp(from.value, next->value, Eased(next->ease, t));
  // Together with the smoothstep below this is a cubic Hermite curve. From 0 to 1 in 2 s with both
  // slopes 0.5, t = 0.25 gives 0.15625 + 0.09375 = 0.25, a straight line.
  const Vec4 bend = (from.slope * (1 - t) - next->slope * t) * (t * (1 - t) * seconds);
  return Lerp(from.value, next->value, t * t * (3 - 2 * t)) + bend;
}

}  // namespace fh
