#pragma once

namespace fh {

void AddAnimationTypes();

}  // namespace fh
