#pragma once

namespace fh {

// Lets templates name the sports' buildings, places, queues, figures and decorations.
void AddSportTypes();

}  // namespace fh
