#pragma once

namespace fh {

// Lets templates name the components of tasks, matches and the tutorial.
void AddGoalsTypes();

}  // namespace fh
