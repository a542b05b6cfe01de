/*
 * Carries out what a Describe() list is for: reading a map into fields, writing them back, copying
 * them and calling handlers by name. A Fields holds only addresses into the described object, and
 * each field's table of operations leads to the FieldCodec of its type.
 */
#include "engine/objects/fields.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/objects/component.h"

namespace fh {

Object& Binder::Resolve(const Value&) { throw ValueError("only a template can refer to an object"); }

Component& Binder::HandlerOwner(std::string_view) { throw ValueError("only a template can name a handler"); }

// Null is never a key, so a null reference stays null in the copy.
Referable* CopyMap::Translate(Referable* original) const {
  const auto copy = copies_.find(original);
  return copy == copies_.end() ? original : copy->second;
}

// The first of two equal names wins. The pointer is good only as long as this list.
const Fields::Handler* Fields::FindHandler(std::string_view name) const {
  const auto found = std::ranges::find(handlers_, name, &std::pair<std::string_view, Handler>::first);
  return found == handlers_.end() ? nullptr : &found->second;
}

void Fields::Read(const Value& map, Binder& binder) const {
  const std::span<const Value::Member> members = map.Members();
  // Names are checked before anything is written, so an unknown one leaves the record untouched. A
  // later failure keeps the fields already read.
  for (const auto& [name, value] : members) {
    if (binder.IsStrict() && std::ranges::find(fields_, name, &Field::name) == fields_.end()) {
      throw ValueError(fmt::format("unknown field '{}'", name));
    }
  }
  for (const Field& field : fields_) {
    try {
      // A field left out is first bound by name, even an optional one; is_optional only decides
      // whether failing to bind is an error.
      if (const auto member = std::ranges::find(members, field.name, &Value::Member::first);
          member != members.end()) {
        field.operations->read(member->second, field.address, binder);
      } else if (!field.operations->bind_by_name(field.name, field.address, binder) && !field.is_optional) {
        throw ValueError("it is required, and no object below has its name");
      }
    } catch (const std::exception& error) {
      // Nested records add a prefix at each level, as in "field 'a': field 'b': ...".
      throw ValueError(fmt::format("field '{}': {}", field.name, error.what()));
    }
  }
}

Value Fields::Write() const {
  std::vector<Value::Member> members;
  for (const Field& field : fields_) members.emplace_back(field.name, field.operations->write(field.address));
  return Value::Map(std::move(members));
}

// Fields pair up by position, so both lists must come from the same Describe().
void CopyFields(const Fields& from, const Fields& to, const CopyMap& copies) {
  for (std::size_t i = 0; i < from.fields_.size(); ++i) {
    from.fields_[i].operations->copy(from.fields_[i].address, to.fields_.at(i).address, copies);
  }
}

void Callback::operator()(const Value& argument) const {
  Component* target = target_.Get();
  if (target == nullptr) return;
  // The temporary Fields lives until the call returns, which keeps the handler found in it valid.
  Guarded(target,
          [&] { (*Fields::Of(*target).FindHandler(handler_))(argument_.IsNull() ? argument : argument_); });
}

}  // namespace fh
