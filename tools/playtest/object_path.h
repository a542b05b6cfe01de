// A PATH is names joined by "/": the first is any active object, each further one an active descendant of the
// one before ("GatePanel/m_CloseBtn"). Of several that fit, it means the first in tree order, or with "[2]"
// at its end the second, and so on.
#pragma once

#include <string>
#include <string_view>

#include "engine/objects/object.h"

namespace fh {

// Null when there is none.
Object* FindActive(std::string_view path);
// The same among `top` and what is below it.
Object* FindActive(std::string_view path, Object& top);
// Throws PlaytestError when there is none.
Object& RequireActive(std::string_view path);
// A short path that means this active object: its name, after that of the form that it is in.
std::string ShortPathOf(Object& object);

}  // namespace fh
