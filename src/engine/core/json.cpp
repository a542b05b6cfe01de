/*
 * Converts between text and Value by way of the JSON library's own tree, with one recursive
 * function for each direction. The ordered variant of the library keeps members in the order they
 * were written. Library errors in parsing leave as ValueError, so callers need not know the
 * library.
 */
#include "engine/core/json.h"

#include <nlohmann/json.hpp>

namespace fh {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kMaxDepth = 64;

Value FromLibrary(const Json& json) {
  if (json.is_boolean()) return json.get<bool>();
  // Integers too large for a signed 64-bit number become doubles: 9223372036854775807 stays exact,
  // while one more goes this way.
  if (json.is_number_unsigned() && !std::in_range<std::int64_t>(json.get<std::uint64_t>())) {
    return json.get<double>();
  }
  if (json.is_number_integer()) return json.get<std::int64_t>();
  if (json.is_number()) return json.get<double>();
  if (json.is_string()) return json.get<std::string>();
  if (json.is_array()) {
    std::vector<Value> items;
    for (const Json& item : json) items.push_back(FromLibrary(item));
    return Value::List(std::move(items));
  }
  if (json.is_object()) {
    std::vector<Value::Member> members;
    for (const auto& [key, member] : json.items()) members.emplace_back(key, FromLibrary(member));
    return Value::Map(std::move(members));
  }
  // JSON null becomes an empty Value, and ToLibrary turns that back into null.
  return {};
}

Json ToLibrary(const Value& value) {
  if (value.IsBool()) return value.AsBool();
  if (value.IsInteger()) return value.AsInt64();
  if (value.IsNumber()) return value.AsDouble();
  if (value.IsString()) return value.AsString();
  Json json;
  if (value.IsList()) {
    json = Json::array();
    for (const Value& item : value.Items()) json.push_back(ToLibrary(item));
  } else if (value.IsMap()) {
    json = Json::object();
    for (const auto& [key, member] : value.Members()) json[key] = ToLibrary(member);
  }
  return json;
}

}  // namespace

Value ParseJson(std::string_view text) {
  const auto limit_depth = [](int depth, Json::parse_event_t, Json&) {
    // Stops the parse early, before FromLibrary would recurse as deep as the text. A ValueError is
    // not a library exception, so it passes the catch below unchanged.
    if (depth > kMaxDepth) throw ValueError("JSON is nested too deep");
    return true;
  };
  try {
    return FromLibrary(Json::parse(text, limit_depth));
  } catch (const Json::exception& error) {
    throw ValueError(error.what());
  }
}

std::string ToJson(const Value& value) {
  // Bytes that are not valid UTF-8 are written as the replacement character; by default the
  // library would throw.
  return ToLibrary(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace fh
