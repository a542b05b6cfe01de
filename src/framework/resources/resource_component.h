// Gets the assets ready. They are plain files, so all there is to do is to see that their folder is there.
#pragma once

#include "framework/framework_component.h"

namespace fh {

class ResourceComponent : public FrameworkComponent {
 public:
  // Calls back in a later frame. Without an asset folder it logs an error instead.
  void InitResources(Action onComplete);
};

}  // namespace fh
