// Gets the assets ready. They are plain files, so all there is to do is to see that their folder is there,
// and then to build the templates that play will show before it shows them, so that no frame has to.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/framework_component.h"

namespace fh {

class ResourceComponent : public FrameworkComponent {
 public:
  // Of each frame's update, the time that building prepared templates may take, above the one it starts with.
  static constexpr double kSliceMilliseconds = 0.3;

  // Calls back in a later frame. Without an asset folder it logs an error instead.
  void InitResources(Action onComplete);

  // Builds the prototypes of these templates ahead of their use, in this order, after those asked for before:
  // their files run on a thread of their own, and each frame builds the objects of a few.
  void PrepareTemplates(const std::vector<std::string>& assets);
  bool IsPreparing() const { return preparing_; }

  void Update() override;

 private:
  using Clock = std::chrono::steady_clock;

  bool preparing_ = false;
  Clock::time_point started_;
  std::int64_t started_frame_ = 0;
};

}  // namespace fh
