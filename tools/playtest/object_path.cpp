/*
 * Translates between paths and active objects, in both directions. Fits matches a path from its
 * last name upwards, AllThatFit gathers the matches in the order of the tree walk, and FindActive
 * picks one by its place. ShortPathOf counts in that same list, so the place it writes is the one
 * FindActive reads.
 */
#include "playtest/object_path.h"

#include <algorithm>

#include "engine/core/number_text.h"
#include "engine/objects/world.h"
#include "framework/forms/ui_form.h"
#include "playtest/playtest_error.h"

namespace fh {
namespace {

// Whether the path's last name is the object's, and the names before it those of some of its ancestors.
bool Fits(const Object& object, std::string_view path) {
  const std::size_t slash = path.rfind('/');
  // Without a slash, npos + 1 wraps to 0 and the whole path is the name.
  if (object.Name() != path.substr(slash + 1)) return false;
  if (slash == path.npos) return true;
  for (const Object* above = object.Parent(); above != nullptr; above = above->Parent()) {
    // Trying every ancestor lets a path skip levels: "A/C" fits a C inside a B inside an A. It
    // also goes on past a nearer namesake whose own ancestors do not fit.
    if (Fits(*above, path.substr(0, slash))) return true;
  }
  return false;
}

std::vector<Object*> AllThatFit(std::string_view path, Object& top) {
  std::vector<Object*> found;
  top.ForEach(
      [&](Object& object) {
        if (Fits(object, path)) found.push_back(&object);
      },
      Inactive::Skip);
  return found;
}

}  // namespace

Object* FindActive(std::string_view path) { return FindActive(path, World::Root()); }

Object* FindActive(std::string_view path, Object& top) {
  const std::size_t bracket = path.ends_with(']') ? path.rfind('[') : path.npos;
  // "Row[2]" gives the place 2 and the path "Row". Brackets that hold no number stay part of the
  // name.
  const auto place = bracket == path.npos
                         ? std::nullopt
                         : ParseNumber<std::size_t>(path.substr(bracket + 1, path.size() - bracket - 2));
  const std::vector<Object*> found = AllThatFit(place ? path.substr(0, bracket) : path, top);
  // "[0]" wraps to the largest index, which is beyond any list, and so finds nothing.
  const std::size_t index = place.value_or(1) - 1;
  return index < found.size() ? found[index] : nullptr;
}

Object& RequireActive(std::string_view path) {
  Object* object = FindActive(path);
  if (object == nullptr) throw PlaytestError("no active object is called {}", path);
  return *object;
}

std::string ShortPathOf(Object& object) {
  // An object that its template left nameless is called "#3" or so, which says little by itself.
  const Object* top = &object;
  std::string path = top->Name();
  while (top->Name().starts_with('#') && top->Parent() != nullptr) {
    top = top->Parent();
    path = top->Name() + "/" + path;
  }
  if (const auto* form = top->GetInParent<UIFormLogic>(); form != nullptr && &form->GetObject() != top) {
    path = form->GetObject().Name() + "/" + path;
  }
  const std::vector<Object*> namesakes = AllThatFit(path, World::Root());
  const auto own = std::ranges::find(namesakes, &object);
  // The first match needs no number. An inactive object is not in the list at all, and gets its
  // plain path.
  if (own == namesakes.begin() || own == namesakes.end()) return path;
  return fmt::format("{}[{}]", path, own - namesakes.begin() + 1);
}

}  // namespace fh
