#pragma once

namespace fh {

// Makes every component class of the framework, the game and the desktop host known to the templates.
void AddComponentTypes();

}  // namespace fh
