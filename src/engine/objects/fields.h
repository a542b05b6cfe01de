// A class lists its fields and handlers once, in Describe(). That one list serves template binding, copying a
// subtree, and the JSON of saved objects.
//
//   void LockerForm::Describe(Fields& fields) {
//     UGuiForm::Describe(fields);
//     FIELD(m_LvText);           // a reference that a template must fill
//     OPTIONAL_FIELD(m_Glow);    // one that it may leave empty
//     HANDLER(OnClickUpgrade);   // a method that a Callback field, such as a button's, may name
//   }
//
// A field may be a bool, number, string, enum, vector, rotation, Color, Rect, Value or Callback; a Ref to an
// Object or a component; any class with a Describe() of its own; a shared asset (see below); or an optional,
// vector, array or string-keyed map of those. docs/content.md shows how a template writes each.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/value.h"
#include "engine/math/math.h"
#include "engine/objects/object.h"

#define FIELD(member) fields.Add(#member, member)
#define OPTIONAL_FIELD(member) fields.AddOptional(#member, member)
#define HANDLER(method) fields.AddHandler(#method, this, &std::remove_pointer_t<decltype(this)>::method)

namespace fh {

// Says which objects a description means. Saved objects refer to none, and are read with this base.
class Binder {
 public:
  virtual ~Binder() = default;

  // A template's unknown member is an error; a saved object's is ignored.
  virtual bool IsStrict() const { return false; }
  // The object that a path or an object's own table stands for. Throws when there is none.
  virtual Object& Resolve(const Value& reference);
  // The descendants of this name, in tree order; they fill a list that the description leaves out.
  virtual std::vector<Object*> AllNamed(std::string_view) { return {}; }
  // The nearest of them, for a single reference.
  virtual Object* NearestNamed(std::string_view) { return nullptr; }
  // The nearest component at or above the object that lists this handler. Throws when there is none.
  virtual Component& HandlerOwner(std::string_view handler);
};

// From the objects and components of a subtree to those of its copy.
class CopyMap {
 public:
  explicit CopyMap(const Object& top) : top_(&top) {}

  void Add(const Referable& original, Referable& copy) { copies_[&original] = &copy; }
  bool IsCopy(const Object& object) const { return &object == top_; }
  // What lies outside the subtree stands for itself.
  Referable* Translate(Referable* original) const;

 private:
  const Object* top_;
  std::unordered_map<const Referable*, Referable*> copies_;
};

// How one type is read, written and copied. Only Read is needed; without Copy, a field is assigned.
template <class T>
struct FieldCodec;

template <class T>
void CopyField(const T& from, T& to, const CopyMap& copies) {
  if constexpr (requires { FieldCodec<T>::Copy(from, to, copies); }) {
    FieldCodec<T>::Copy(from, to, copies);
  } else {
    to = from;
  }
}

// The Value of anything that can be saved.
template <class T>
Value WriteValue(const T& field) {
  if constexpr (requires { FieldCodec<T>::Write(field); }) {
    return FieldCodec<T>::Write(field);
  } else {
    throw ValueError("a " + ClassName(typeid(T)) + " cannot be saved");
  }
}

// Reads over what `field` holds: a member that the value lacks keeps what it had. Throws ValueError.
template <class T>
void ReadValue(const Value& value, T& field) {
  Binder saved_object;
  FieldCodec<T>::Read(value, field, saved_object);
}

// The same, for a part of a description that may be left out: `ValueOr(shape["size"], Vec3{1})`.
template <class T>
T ValueOr(const Value& value, T fallback) {
  if (!value.IsNull()) ReadValue(value, fallback);
  return fallback;
}

class Fields {
 public:
  using Handler = std::function<void(const Value& argument)>;

  template <class T>
  static Fields Of(T& described) {
    Fields fields;
    described.Describe(fields);
    return fields;
  }

  // Names must outlive the list, as literals do.
  template <class T>
  void Add(std::string_view name, T& field) {
    fields_.push_back({name, &field, &kOperations<T>, false});
  }
  template <class T>
  void AddOptional(std::string_view name, T& field) {
    fields_.push_back({name, &field, &kOperations<T>, true});
  }
  template <class Self, class Class>
  void AddHandler(std::string_view name, Self* self, void (Class::*method)()) {
    handlers_.emplace_back(name, [=](const Value&) { (self->*method)(); });
  }
  template <class Self, class Class, class Argument>
  void AddHandler(std::string_view name, Self* self, void (Class::*method)(Argument)) {
    handlers_.emplace_back(name, [=](const Value& argument) {
      (self->*method)(ValueOr(argument, std::remove_cvref_t<Argument>{}));
    });
  }

  const Handler* FindHandler(std::string_view name) const;
  void Read(const Value& map, Binder& binder) const;
  Value Write() const;
  friend void CopyFields(const Fields& from, const Fields& to, const CopyMap& copies);

 private:
  struct Operations {
    void (*read)(const Value&, void*, Binder&);
    // For a field that the description leaves out. False when it stays empty although it should not.
    bool (*bind_by_name)(std::string_view, void*, Binder&);
    Value (*write)(const void*);
    void (*copy)(const void*, void*, const CopyMap&);
  };

  template <class T>
  static constexpr Operations kOperations{
      [](const Value& value, void* field, Binder& binder) {
        FieldCodec<T>::Read(value, *static_cast<T*>(field), binder);
      },
      []([[maybe_unused]] std::string_view name, [[maybe_unused]] void* field,
         [[maybe_unused]] Binder& binder) {
        if constexpr (requires(T & typed) { FieldCodec<T>::BindByName(name, typed, binder); }) {
          return FieldCodec<T>::BindByName(name, *static_cast<T*>(field), binder);
        } else {
          return true;
        }
      },
      [](const void* field) { return WriteValue(*static_cast<const T*>(field)); },
      [](const void* from, void* to, const CopyMap& copies) {
        CopyField(*static_cast<const T*>(from), *static_cast<T*>(to), copies);
      },
  };

  struct Field {
    std::string_view name;
    void* address;
    const Operations* operations;
    bool is_optional;
  };

  std::vector<Field> fields_;
  std::vector<std::pair<std::string_view, Handler>> handlers_;
};

// A field that calls a handler. A template writes the handler's name, or { name, argument }.
class Callback {
 public:
  // Does nothing when unset. The template's argument, if it gave one, wins over the caller's.
  void operator()(const Value& argument = {}) const;

 private:
  friend struct FieldCodec<Callback>;

  Ref<Component> target_;
  std::string handler_;
  Value argument_;
};

}  // namespace fh

#include "engine/objects/field_codecs.h"
