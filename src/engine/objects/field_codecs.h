// The FieldCodec of every type that the engine's core knows. Include fields.h, not this.
#pragma once

#include "engine/objects/fields.h"

namespace fh {

template <class T>
concept PlainField = std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, std::int64_t> ||
    std::same_as<T, float> || std::same_as<T, double> || std::same_as<T, std::string> ||
    std::same_as<T, Vec2> || std::same_as<T, Vec3> || std::same_as<T, Vec4> || std::same_as<T, Quat> ||
    std::same_as<T, Color> || std::same_as<T, Rect> || std::same_as<T, Value>;

// A vector is a list of its parts, or one number for all. A rotation is three Euler angles. A colour is
// "#rrggbb", "#rrggbbaa" or three or four numbers. A null string is an empty one.
template <PlainField T>
struct FieldCodec<T> {
  static void Read(const Value& value, T& field, Binder&);
  static Value Write(const T& field);
};

template <>
struct FieldCodec<Callback> {
  static void Read(const Value& value, Callback& field, Binder& binder);
  static void Copy(const Callback& from, Callback& to, const CopyMap& copies);
};

int IndexOfName(std::span<const std::string_view> names, std::string_view name);

// An enum is its number. Templates may use names instead, for an enum that counts from 0 and has beside it:
//   constexpr auto NamesOf(Align) { return std::to_array<std::string_view>({"left", "center", "right"}); }
template <class T>
requires std::is_enum_v<T>
struct FieldCodec<T> {
  static void Read(const Value& value, T& field, Binder&) {
    if constexpr (requires { NamesOf(field); }) {
      if (value.IsString()) {
        field = static_cast<T>(IndexOfName(NamesOf(field), value.AsString()));
        return;
      }
    }
    field = static_cast<T>(value.AsInt());
  }
  static Value Write(T field) { return static_cast<int>(field); }
};

template <class T>
concept Described = requires(T& record, Fields& fields) {
  record.Describe(fields);
};

template <Described T>
struct FieldCodec<T> {
  static void Read(const Value& value, T& field, Binder& binder) { Fields::Of(field).Read(value, binder); }
  // Describe() only hands out addresses, so a const record stays as it is.
  static Value Write(const T& field) { return Fields::Of(const_cast<T&>(field)).Write(); }
  static void Copy(const T& from, T& to, const CopyMap& copies) {
    CopyFields(Fields::Of(const_cast<T&>(from)), Fields::Of(to), copies);
  }
};

// A shared asset, such as a mesh or a clip: a std::shared_ptr to a class with a static
// FromDescription(Value). Fields given the same Lua table share one, and so do copies.
template <class T>
struct FieldCodec<std::shared_ptr<T>> {
  static void Read(const Value& value, std::shared_ptr<T>& field, Binder&) {
    field = value.Built<T>(&T::FromDescription);
  }
};

template <class T>
struct FieldCodec<Ref<T>> {
  static Ref<T> On(Object& object) {
    if constexpr (std::same_as<T, Object>) {
      return object;
    } else {
      return object.Require<T>();
    }
  }

  static void Read(const Value& value, Ref<T>& field, Binder& binder) { field = On(binder.Resolve(value)); }
  static bool BindByName(std::string_view name, Ref<T>& field, Binder& binder) {
    if (Object* object = binder.NearestNamed(name)) field = On(*object);
    return static_cast<bool>(field);
  }
  static void Copy(const Ref<T>& from, Ref<T>& to, const CopyMap& copies) {
    to = static_cast<T*>(copies.Translate(from.Get()));
  }
};

template <class T>
struct FieldCodec<std::optional<T>> {
  static void Read(const Value& value, std::optional<T>& field, Binder& binder) {
    field.reset();
    if (!value.IsNull()) FieldCodec<T>::Read(value, field.emplace(), binder);
  }
  static Value Write(const std::optional<T>& field) { return field ? WriteValue(*field) : Value(); }
};

template <class List>
Value WriteItems(const List& list) {
  std::vector<Value> items;
  items.reserve(list.size());
  for (const typename List::value_type& item : list) items.push_back(WriteValue(item));
  return Value::List(std::move(items));
}

template <class T>
struct FieldCodec<std::vector<T>> {
  static void Read(const Value& value, std::vector<T>& field, Binder& binder) {
    field.clear();
    for (const Value& item : value.Items()) {
      T element{};
      FieldCodec<T>::Read(item, element, binder);
      field.push_back(std::move(element));
    }
  }
  static bool BindByName(std::string_view name, std::vector<T>& field, Binder& binder) requires
      requires(Object& object) {
    FieldCodec<T>::On(object);
  }
  {
    for (Object* object : binder.AllNamed(name)) field.push_back(FieldCodec<T>::On(*object));
    return true;
  }
  static Value Write(const std::vector<T>& field) { return WriteItems(field); }
  static void Copy(const std::vector<T>& from, std::vector<T>& to, const CopyMap& copies) {
    to.clear();
    for (const T& original : from) {
      T element{};
      CopyField(original, element, copies);
      to.push_back(std::move(element));
    }
  }
};

// The items of a list that must have exactly this many.
std::span<const Value> ExactItems(const Value& list, std::size_t count);

template <class T, std::size_t N>
struct FieldCodec<std::array<T, N>> {
  static void Read(const Value& value, std::array<T, N>& field, Binder& binder) {
    for (std::size_t i = 0; const Value& item : ExactItems(value, N))
      FieldCodec<T>::Read(item, field[i++], binder);
  }
  static Value Write(const std::array<T, N>& field) { return WriteItems(field); }
  static void Copy(const std::array<T, N>& from, std::array<T, N>& to, const CopyMap& copies) {
    for (std::size_t i = 0; i < N; ++i) CopyField(from[i], to[i], copies);
  }
};

template <class T, class Less>
struct FieldCodec<std::map<std::string, T, Less>> {
  using Map = std::map<std::string, T, Less>;

  static void Read(const Value& value, Map& field, Binder& binder) {
    field.clear();
    for (const auto& [key, member] : value.Members()) FieldCodec<T>::Read(member, field[key], binder);
  }
  static Value Write(const Map& field) {
    std::vector<Value::Member> members;
    for (const auto& [key, member] : field) members.emplace_back(key, WriteValue(member));
    return Value::Map(std::move(members));
  }
  static void Copy(const Map& from, Map& to, const CopyMap& copies) {
    to.clear();
    for (const auto& [key, member] : from) CopyField(member, to[key], copies);
  }
};

}  // namespace fh
