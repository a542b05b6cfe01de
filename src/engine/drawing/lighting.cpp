/*
 * Lists the enabled Lighting components in the order they were enabled and hands out the last
 * one's light.
 */
#include "engine/drawing/lighting.h"

#include "engine/core/run_state.h"

namespace fh {
namespace {

RunState<std::vector<const Lighting*>> enabled;

}  // namespace

const Light& Lighting::Current() {
  static const Light kAfternoon;
  return enabled->empty() ? kAfternoon : *enabled->back();
}

void Lighting::Describe(Fields& fields) {
  FIELD(sunDirection);
  FIELD(sunColor);
  FIELD(ambientAbove);
  FIELD(ambientBelow);
  FIELD(shadowColor);
  FIELD(sky);
  FIELD(horizon);
}

void Lighting::OnEnable() { enabled->push_back(this); }

// Works from any place in the list, leaving the others in order.
void Lighting::OnDisable() { std::erase(*enabled, this); }

}  // namespace fh
