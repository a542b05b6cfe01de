/*
 * Logs an exception with the most exact owner it can tell: component, object or none. A null owner
 * fails both casts and leaves the bare message.
 */
#include "engine/core/guard.h"

#include "engine/core/log.h"
#include "engine/objects/component.h"

namespace fh {

void ReportException(const Referable* owner, const std::exception& error) {
  if (const auto* component = dynamic_cast<const Component*>(owner)) {
    Log::Error("{} ({}): {}", component->GetObject().Path(), component->Type().name, error.what());
  } else if (const auto* object = dynamic_cast<const Object*>(owner)) {
    Log::Error("{}: {}", object->Path(), error.what());
  } else {
    Log::Error("{}", error.what());
  }
}

}  // namespace fh
