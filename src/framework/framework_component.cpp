/*
 * Keeps one table from class to service. OnCreate() enters a component under its own class and
 * Find() reads it back, so a service can't be found before its OnCreate() has run.
 */
#include "framework/framework_component.h"

#include <typeindex>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/core/run_state.h"

namespace fh {
namespace {

RunState<std::unordered_map<std::type_index, Ref<FrameworkComponent>>> services;

}  // namespace

void FrameworkComponent::OnCreate() {
  // On a live object typeid gives the most derived class, so a service is not found under its
  // base's name.
  Ref<FrameworkComponent>& service = (*services)[typeid(*this)];
  if (service) {
    Log::Error("There is already a {}; the one on {} is not used.", Type().name, GetObject().Path());
    return;
  }
  service = this;
}

FrameworkComponent* FrameworkComponent::Find(const std::type_info& type) {
  const auto service = services->find(type);
  return service == services->end() ? nullptr : service->second.Get();
}

}  // namespace fh
