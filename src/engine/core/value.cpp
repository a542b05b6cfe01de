/*
 * Implements an immutable value that holds nothing, a scalar, a shared text or a shared node of
 * items and members. The factories move their contents into a const Node, so copies of a Value
 * point at the same one, and Identity and BuiltSlot work on that node. The getters check the kind
 * first and end in ThrowExpected on a mismatch, which reports what was found instead.
 */
#include "engine/core/value.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <forward_list>
#include <limits>

namespace fh {

struct Value::Node {
  bool is_list;
  bool is_map;
  std::vector<Value> items;
  std::vector<Member> members;
  // Mutable because products are cached on a node that is otherwise const. A forward_list leaves
  // earlier slots in place when one is added, so the slot that Built holds stays valid even if the
  // build asks this node for a product of another type.
  mutable std::forward_list<std::pair<const std::type_info*, std::shared_ptr<void>>> built;
};

Value::Value(Node node) : data_(std::make_shared<const Node>(std::move(node))) {}

Value Value::List(std::vector<Value> items) { return Value(Node{true, false, std::move(items), {}}); }

Value Value::Map(std::vector<Member> members) { return Value(Node{false, true, {}, std::move(members)}); }

Value Value::Table(std::vector<Value> items, std::vector<Member> members) {
  return Value(Node{true, true, std::move(items), std::move(members)});
}

const Value::Node* Value::GetNode() const {
  const auto* composite = std::get_if<Composite>(&data_);
  return composite != nullptr ? composite->get() : nullptr;
}

bool Value::IsList() const { return GetNode() != nullptr && GetNode()->is_list; }

bool Value::IsMap() const { return GetNode() != nullptr && GetNode()->is_map; }

const void* Value::Identity() const { return GetNode(); }

bool Value::AsBool() const {
  if (!IsBool()) ThrowExpected("true or false");
  return std::get<bool>(data_);
}

std::int64_t Value::AsInt64() const {
  if (IsInteger()) return std::get<std::int64_t>(data_);
  // 2 to the 63rd, the first double past the top of the range. The largest int64 has no exact
  // double, so it could not serve as the limit.
  constexpr double kLimit = 0x1p63;
  const double number = AsDouble();
  if (number != std::trunc(number) || std::abs(number) >= kLimit) ThrowExpected("a whole number");
  return static_cast<std::int64_t>(number);
}

int Value::AsInt() const {
  const std::int64_t number = AsInt64();
  if (!std::in_range<int>(number)) ThrowExpected("a whole number of 32 bits");
  return static_cast<int>(number);
}

double Value::AsDouble() const {
  if (IsInteger()) return static_cast<double>(std::get<std::int64_t>(data_));
  // Infinities and NaN are refused here, so AsInt64 and AsFloat only ever test and cast finite
  // numbers.
  if (!IsNumber() || !std::isfinite(std::get<double>(data_))) ThrowExpected("a number");
  return std::get<double>(data_);
}

float Value::AsFloat() const {
  const double number = AsDouble();
  // Tested before the cast, because converting a double such as 1e39, beyond the range of float,
  // is undefined.
  if (std::abs(number) > std::numeric_limits<float>::max()) ThrowExpected("a smaller number");
  return static_cast<float>(number);
}

const std::string& Value::AsString() const {
  if (!IsString()) ThrowExpected("a text");
  return *std::get<Text>(data_);
}

std::span<const Value> Value::Items() const {
  if (!IsList()) ThrowExpected("a list");
  return GetNode()->items;
}

std::span<const Value::Member> Value::Members() const {
  if (!IsMap()) ThrowExpected("a map");
  return GetNode()->members;
}

const Value& Value::operator[](std::string_view key) const {
  // Static, so that a missing key can be answered with a reference. If a name occurs twice, the
  // first member wins; a Value that is no map throws in Members.
  static const Value kNull;
  for (const auto& [name, value] : Members()) {
    if (name == key) return value;
  }
  return kNull;
}

void Value::AllowOnly(std::initializer_list<std::string_view> keys) const {
  for (const auto& [name, value] : Members()) {
    if (std::ranges::find(keys, name) == keys.end()) throw ValueError(fmt::format("unknown key '{}'", name));
  }
}

std::shared_ptr<void>* Value::BuiltSlot(const std::type_info& type) const {
  const Node* node = GetNode();
  if (node == nullptr) return nullptr;
  for (auto& [built_type, product] : node->built) {
    if (*built_type == type) return &product;
  }
  // The new slot is empty until Built fills it. If the build throws, it stays empty and the next
  // call builds again.
  return &node->built.emplace_front(&type, nullptr).second;
}

// AsBool and AsString are called only once their kind is known, so this cannot call itself. AsInt
// on 3.5 gives "expected a whole number, found 3.5".
void Value::ThrowExpected(std::string_view kind) const {
  std::string found = "nothing";
  if (IsBool()) found = AsBool() ? "true" : "false";
  if (IsInteger()) found = std::to_string(std::get<std::int64_t>(data_));
  if (const auto* number = std::get_if<double>(&data_)) found = fmt::format("{}", *number);
  if (IsString()) found = fmt::format("'{}'", AsString());
  if (GetNode() != nullptr) found = !IsMap() ? "a list" : !IsList() ? "a map" : "a table";
  throw ValueError(fmt::format("expected {}, found {}", kind, found));
}

}  // namespace fh
