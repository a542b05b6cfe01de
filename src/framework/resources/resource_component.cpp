#include "framework/resources/resource_component.h"

#include <filesystem>

#include "engine/core/assets.h"
#include "engine/core/log.h"

namespace fh {

void ResourceComponent::InitResources(Action onComplete) {
  if (std::error_code error; !std::filesystem::is_directory(Assets::Folder(), error)) {
    Log::Error("There is no asset folder at {}.", Assets::Folder());
    return;
  }
  StartTimer("InitResources", 0, std::move(onComplete));
}

}  // namespace fh
