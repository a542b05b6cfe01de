// The change from one tab of a form to another.
#pragma once

#include "engine/core/guard.h"

namespace fh {

class CanvasGroup;

// Sounds, fades `pages` out, calls `show` and fades them in again. No input is taken meanwhile.
void FadeToTab(CanvasGroup& pages, Action show);

}  // namespace fh
