// An Engine is one run: it steps every system in a fixed order, and when it is destroyed all objects and all
// run state are gone, so that another can follow. It needs no window; there is one at a time.
#pragma once

namespace fh {

class Engine {
 public:
  Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  // One frame, without drawing it.
  void Step(double real_seconds);
};

}  // namespace fh
