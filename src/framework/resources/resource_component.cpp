/*
 * Checks for the asset folder, and spreads the building of templates over frames.
 * PrepareTemplates() queues the work and marks it as running; Update() then gives it a slice of
 * each frame until none is left, and logs how long it took.
 */
#include "framework/resources/resource_component.h"

#include <chrono>
#include <filesystem>
#include <utility>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/templates/templates.h"
#include "engine/time/time.h"

namespace fh {

void ResourceComponent::InitResources(Action onComplete) {
  if (std::error_code error; !std::filesystem::is_directory(Assets::Folder(), error)) {
    Log::Error("There is no asset folder at {}.", Assets::Folder());
    return;
  }
  StartTimer("InitResources", 0, std::move(onComplete));
}

void ResourceComponent::PrepareTemplates(const std::vector<std::string>& assets) {
  Templates::Prepare(assets);
  // Only the call that starts a run sets the clock. Assets added while one is under way count
  // towards the same time and frames.
  if (!std::exchange(preparing_, true)) {
    started_ = Clock::now();
    started_frame_ = Time::Frame();
  }
}

void ResourceComponent::Update() {
  if (!preparing_) return;
  const auto slice = std::chrono::duration<double, std::milli>(kSliceMilliseconds);
  // The slice is a fraction of a millisecond in floating point, so it needs the cast to the
  // clock's own ticks before it can make a deadline.
  preparing_ = Templates::BuildPrepared(Clock::now() + std::chrono::duration_cast<Clock::duration>(slice));
  if (!preparing_) {
    Log::Debug("The templates were prepared in {:.2f} s, {} frames, beside {} built at once",
               std::chrono::duration<double>(Clock::now() - started_).count(), Time::Frame() - started_frame_,
               Templates::BuiltAtOnce());
  }
}

}  // namespace fh
