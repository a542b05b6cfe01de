// A Value is a piece of a description: what a Lua template returns and what JSON holds. It never changes, a
// copy is cheap, and asking it for a kind that it is not throws a ValueError.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <variant>
#include <vector>

namespace fh {

class ValueError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Value {
 public:
  using Member = std::pair<std::string, Value>;

  Value() = default;
  Value(bool flag) : data_(flag) {}
  Value(int number) : data_(std::int64_t{number}) {}
  Value(std::int64_t number) : data_(number) {}
  Value(double number) : data_(number) {}
  Value(const char* text) : Value(std::string(text)) {}
  Value(std::string text) : data_(std::make_shared<const std::string>(std::move(text))) {}

  static Value List(std::vector<Value> items);
  // Members keep the order given.
  static Value Map(std::vector<Member> members);
  // A Lua table, which is a list and a map at once.
  static Value Table(std::vector<Value> items, std::vector<Member> members);

  bool IsNull() const { return std::holds_alternative<std::monostate>(data_); }
  bool IsBool() const { return std::holds_alternative<bool>(data_); }
  bool IsInteger() const { return std::holds_alternative<std::int64_t>(data_); }
  bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(data_); }
  bool IsString() const { return std::holds_alternative<Text>(data_); }
  bool IsList() const;
  bool IsMap() const;

  bool AsBool() const;
  // Takes any whole number in range, also one written as 3.0.
  std::int64_t AsInt64() const;
  int AsInt() const;
  double AsDouble() const;
  float AsFloat() const;
  const std::string& AsString() const;
  std::span<const Value> Items() const;
  std::span<const Member> Members() const;

  // The member of that name, or null.
  const Value& operator[](std::string_view key) const;
  // Throws when the map has a member that is not one of these.
  void AllowOnly(std::initializer_list<std::string_view> keys) const;

  // Equal for two Values made from the same table; null for what is no list or map.
  const void* Identity() const;

  // What `build(*this)` gives, made once for each table. This is how a mesh, a material or a clip that a Lua
  // module holds is shared by every template that uses it.
  template <class T, class Build>
  std::shared_ptr<T> Built(Build&& build) const {
    std::shared_ptr<void>* slot = BuiltSlot(typeid(T));
    if (slot == nullptr) return build(*this);
    if (!*slot) *slot = std::const_pointer_cast<std::remove_const_t<T>>(std::shared_ptr<T>(build(*this)));
    return std::static_pointer_cast<T>(*slot);
  }

 private:
  struct Node;
  using Text = std::shared_ptr<const std::string>;
  using Composite = std::shared_ptr<const Node>;

  explicit Value(Node node);
  const Node* GetNode() const;
  std::shared_ptr<void>* BuiltSlot(const std::type_info& type) const;
  [[noreturn]] void ThrowExpected(std::string_view kind) const;

  std::variant<std::monostate, bool, std::int64_t, double, Text, Composite> data_;
};

}  // namespace fh
