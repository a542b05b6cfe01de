/*
 * Turns a description into a tree of objects in two passes of one Builder. Shape() walks the
 * tables depth first, creates objects and components, and queues each component with its fields;
 * Bind() then reads those fields, with the Builder itself answering their lookups as a Binder.
 * Both passes keep current_ at the object in hand, where lookups start and which errors name. A
 * ValueError from either destroys the whole tree.
 */
#include "engine/templates/object_builder.h"

#include <fmt/core.h>

#include <unordered_map>

#include "engine/objects/component.h"
#include "engine/objects/world.h"

namespace fh {
namespace {

// Fields are bound once the whole tree stands, since a reference may point anywhere in it.
class Builder final : public Binder {
 public:
  explicit Builder(Object& top) : top_(top), current_(&top) {}

  void Build(const Value& description) {
    try {
      Shape(description, top_);
      for (const auto& [component, fields] : unbound_) Bind(*component, fields);
    } catch (const std::exception& error) {
      throw ValueError(fmt::format("object '{}': {}", current_->Path(), error.what()));
    }
  }

  bool IsStrict() const override { return true; }

  Object& Resolve(const Value& reference) override {
    // Goes from the component's object up to top_ and stops at its parent. The nearest scope with
    // a match wins, and a path that leads out of the template is passed over.
    for (Object* scope = current_; scope != top_.Parent(); scope = scope->Parent()) {
      Object* found =
          reference.IsString() ? scope->Find(reference.AsString()) : DescribedBy(reference, *scope);
      if (found != nullptr && found->IsWithin(top_)) return *found;
    }
    throw ValueError(reference.IsString() ? fmt::format("there is no object '{}'", reference.AsString())
                                          : "expected a path, or the table of one of the template's objects");
  }

  std::vector<Object*> AllNamed(std::string_view name) override {
    std::vector<Object*> named;
    current_->ForEach([&](Object& object) {
      if (&object != current_ && object.Name() == name) named.push_back(&object);
    });
    return named;
  }

  Object* NearestNamed(std::string_view name) override { return current_->Find(name); }

  Component& HandlerOwner(std::string_view handler) override {
    for (Object* object = current_; object != nullptr; object = object->Parent()) {
      for (const auto& component : object->Components()) {
        if (Fields::Of(*component).FindHandler(handler) != nullptr) return *component;
      }
    }
    throw ValueError(fmt::format("no component here or above has the handler '{}'", handler));
  }

 private:
  // In Lua `flag and { ... }` gives false when flag is false, so an entry can be switched off in
  // its place.
  static bool IsSkipped(const Value& entry) { return entry.IsBool() && !entry.AsBool(); }

  void Shape(const Value& description, Object& object) {
    current_ = &object;
    // Named before the keys are checked, so that an unknown key is reported under the object's own
    // name.
    object.SetName(ValueOr(description["name"], object.Name()));
    description.AllowOnly({"name", "tag", "layer", "active", "pos", "rot", "scale", "components"});
    described_.emplace(description.Identity(), &object);
    object.SetTag(ValueOr<std::string>(description["tag"], ""));
    // Parents are shaped before their children, so a layer of 3 passes down through objects that
    // give none.
    object.SetLayer(ValueOr(description["layer"], object.Parent()->Layer()));
    object.SetActive(ValueOr(description["active"], true));
    object.SetLocalPosition(ValueOr(description["pos"], Vec3{0}));
    object.SetLocalRotation(ValueOr(description["rot"], kNoRotation));
    object.SetLocalScale(ValueOr(description["scale"], Vec3{1}));
    if (const Value& components = description["components"]; !components.IsNull()) {
      for (const Value& component : components.Items()) {
        if (!IsSkipped(component)) AddComponent(component, object);
      }
    }
    for (const Value& child : description.Items()) {
      // Skipped entries take no number: in { a, false, b } the unnamed a and b become #1 and #2.
      if (!IsSkipped(child))
        Shape(child, Object::Create(fmt::format("#{}", object.ChildCount() + 1), &object));
    }
  }

  // { "Class", field = ... }, or just "Class".
  void AddComponent(const Value& description, Object& object) {
    const std::string& name =
        (description.IsString() ? description : ExactItems(description, 1)[0]).AsString();
    Component& component = object.Add(ComponentTypes::Require(name));
    std::vector<Value::Member> fields;
    if (!description.IsString()) {
      component.SetEnabled(ValueOr(description["enabled"], true));
      for (const Value::Member& member : description.Members()) {
        // `enabled` has been applied above and is kept from Read(), which gets only the class's
        // own fields.
        if (member.first != "enabled") fields.push_back(member);
      }
    }
    unbound_.emplace_back(&component, Value::Map(std::move(fields)));
  }

  void Bind(Component& component, const Value& fields) {
    current_ = &component.GetObject();
    try {
      Fields::Of(component).Read(fields, *this);
    } catch (const ValueError& error) {
      throw ValueError(fmt::format("{}: {}", component.Type().name, error.what()));
    }
  }

  // One table may stand in several places; each of them means its own.
  Object* DescribedBy(const Value& table, const Object& scope) const {
    // A table used under both Left and Right has two entries here. From inside Left only Left's
    // object lies within the scope, until the search widens to a common ancestor.
    for (auto [match, end] = described_.equal_range(table.Identity()); match != end; ++match) {
      if (match->second->IsWithin(scope)) return match->second;
    }
    return nullptr;
  }

  Object& top_;
  Object* current_;
  std::unordered_multimap<const void*, Object*> described_;
  std::vector<std::pair<Component*, Value>> unbound_;
};

}  // namespace

Object& BuildObjects(const Value& description, std::string_view default_name) {
  Object& top = Object::Create(std::string(default_name), &World::Backstage());
  try {
    // Build() has turned any std::exception into a ValueError by now, so this one handler covers
    // them.
    Builder(top).Build(description);
  } catch (const ValueError&) {
    top.Destroy();
    throw;
  }
  return top;
}

}  // namespace fh
