#include "engine/core/ref.h"

#include <deque>
#include <vector>

namespace fh {
namespace {

struct Generations {
  std::deque<std::uint32_t> counters;
  std::vector<std::uint32_t*> unused;
};

// Never destroyed: a static Ref or Referable may be touched at any point of the program's exit.
Generations& TheGenerations() {
  static auto* generations = new Generations;
  return *generations;
}

}  // namespace

void ThrowEmptyRef() { throw EmptyRefError(); }

Referable::Referable() {
  auto& [counters, unused] = TheGenerations();
  if (unused.empty()) {
    generation_ = &counters.emplace_back(0);
  } else {
    generation_ = unused.back();
    unused.pop_back();
  }
}

Referable::~Referable() {
  ExpireReferences();
  TheGenerations().unused.push_back(generation_);
}

}  // namespace fh
