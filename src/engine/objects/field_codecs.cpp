/*
 * Converts field values between the engine's Value and their C++ types. FieldCodec picks an
 * overload of ReadPlain or WritePlain by the field's type, and those build on the vector and
 * colour helpers. Input of the wrong shape ends in a ValueError, to which Fields::Read adds the
 * field's name. Callback has a codec of its own, because its target needs a Binder to find and a
 * CopyMap to copy.
 */
#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "engine/objects/component.h"
#include "engine/objects/fields.h"

namespace fh {
namespace {

// One number fills every part, so 2 read as a Vec3 is (2, 2, 2). A list must have exactly N items.
template <int N>
glm::vec<N, float> ReadVector(const Value& value) {
  if (value.IsNumber()) return glm::vec<N, float>(value.AsFloat());
  glm::vec<N, float> vector{};
  for (int i = 0; const Value& item : ExactItems(value, N)) vector[i++] = item.AsFloat();
  return vector;
}

template <int N>
Value WriteVector(glm::vec<N, float> vector) {
  std::vector<Value> items;
  for (int i = 0; i < N; ++i) items.emplace_back(double{vector[i]});
  return Value::List(std::move(items));
}

// Three numbers get an alpha of 1. A list of any other length is read as four, so ExactItems
// rejects all but four.
Color ReadColor(const Value& value) {
  if (!value.IsString()) {
    const Vec4 parts = value.Items().size() == 3 ? Vec4(ReadVector<3>(value), 1) : ReadVector<4>(value);
    return {parts.r, parts.g, parts.b, parts.a};
  }
  const std::string& text = value.AsString();
  const bool has_alpha = text.size() == std::string_view("#rrggbbaa").size();
  const bool is_shaped =
      text.starts_with('#') && (has_alpha || text.size() == std::string_view("#rrggbb").size());
  const char* end = text.data() + text.size();
  unsigned digits = 0;
  // Parsing must stop exactly at the end: "#12345g" has the right length but stops at the "g".
  // Eight hex digits at most fit in 32 bits.
  if (!is_shaped || std::from_chars(text.data() + 1, end, digits, 16).ptr != end) {
    throw ValueError(fmt::format("expected a colour, found '{}'", text));
  }
  // With alpha, the lowest byte is split off: "#ff800080" gives the colour 0xff8000 and an alpha
  // of 128 / 255, about 0.5.
  return has_alpha ? Color::Hex(digits >> 8, static_cast<float>(digits & 0xff) / 255) : Color::Hex(digits);
}

void ReadPlain(const Value& value, bool& field) { field = value.AsBool(); }
void ReadPlain(const Value& value, int& field) { field = value.AsInt(); }
void ReadPlain(const Value& value, std::int64_t& field) { field = value.AsInt64(); }
void ReadPlain(const Value& value, float& field) { field = value.AsFloat(); }
void ReadPlain(const Value& value, double& field) { field = value.AsDouble(); }
void ReadPlain(const Value& value, std::string& field) { field = value.IsNull() ? "" : value.AsString(); }
void ReadPlain(const Value& value, Quat& field) { field = Euler(ReadVector<3>(value)); }
void ReadPlain(const Value& value, Color& field) { field = ReadColor(value); }
void ReadPlain(const Value& value, Value& field) { field = value; }
template <int N>
void ReadPlain(const Value& value, glm::vec<N, float>& field) {
  field = ReadVector<N>(value);
}
void ReadPlain(const Value& value, Rect& field) {
  const Vec4 parts = ReadVector<4>(value);
  field = {parts[0], parts[1], parts[2], parts[3]};
}

// Numbers, bools and strings have no overload of their own; they convert to Value and land here.
Value WritePlain(const Value& field) { return field; }
Value WritePlain(Quat field) { return WriteVector(EulerAngles(field)); }
Value WritePlain(Color field) { return WriteVector(Vec4{field.r, field.g, field.b, field.a}); }
Value WritePlain(Rect field) { return WriteVector(Vec4{field.x, field.y, field.width, field.height}); }
template <int N>
Value WritePlain(glm::vec<N, float> field) {
  return WriteVector(field);
}

}  // namespace

template <PlainField T>
void FieldCodec<T>::Read(const Value& value, T& field, Binder&) {
  ReadPlain(value, field);
}

template <PlainField T>
Value FieldCodec<T>::Write(const T& field) {
  return WritePlain(field);
}

// The bodies of Read and Write are in this file alone, so each type that PlainField admits needs a
// line here. Without one, its users compile but do not link.
template struct FieldCodec<bool>;
template struct FieldCodec<int>;
template struct FieldCodec<std::int64_t>;
template struct FieldCodec<float>;
template struct FieldCodec<double>;
template struct FieldCodec<std::string>;
template struct FieldCodec<Vec2>;
template struct FieldCodec<Vec3>;
template struct FieldCodec<Vec4>;
template struct FieldCodec<Quat>;
template struct FieldCodec<Color>;
template struct FieldCodec<Rect>;
template struct FieldCodec<Value>;

void FieldCodec<Callback>::Read(const Value& value, Callback& field, Binder& binder) {
  field.handler_ = value.IsString() ? value.AsString() : ExactItems(value, 2)[0].AsString();
  // Items()[1] needs no check, since ExactItems has already counted two on the line before.
  field.argument_ = value.IsString() ? Value() : value.Items()[1];
  field.target_ = binder.HandlerOwner(field.handler_);
}

// The target goes through the map, so a copied button calls the component in its own copy, while a
// target outside the subtree stays shared.
void FieldCodec<Callback>::Copy(const Callback& from, Callback& to, const CopyMap& copies) {
  to = from;
  CopyField(from.target_, to.target_, copies);
}

// The position is the enum's number: "center" in left, center, right gives 1.
int IndexOfName(std::span<const std::string_view> names, std::string_view name) {
  const auto found = std::ranges::find(names, name);
  if (found != names.end()) return static_cast<int>(found - names.begin());
  std::string choices;
  for (const std::string_view choice : names) choices += fmt::format(" '{}'", choice);
  throw ValueError(fmt::format("'{}' is none of{}", name, choices));
}

// The span owns nothing, so the list must outlive its use.
std::span<const Value> ExactItems(const Value& list, std::size_t count) {
  const std::span<const Value> items = list.Items();
  if (items.size() != count)
    throw ValueError(fmt::format("expected {} items, found {}", count, items.size()));
  return items;
}

}  // namespace fh
