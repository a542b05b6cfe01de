// Guarded() is the boundary round every call that the engine makes into game code: an exception is logged as
// an error, with the path of the owner's object, and ends only that call.
#pragma once

#include <exception>
#include <functional>

#include "engine/core/ref.h"

namespace fh {

using Action = std::function<void()>;

void ReportException(const Referable* owner, const std::exception& error);

template <class Call>
void Guarded(const Referable* owner, Call&& call) {
  const Ref<const Referable> survivor = owner;
  try {
    call();
  } catch (const std::exception& error) {
    ReportException(survivor.Get(), error);
  }
}

}  // namespace fh
