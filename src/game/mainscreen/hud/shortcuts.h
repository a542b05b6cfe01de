// Ways to a facility's form from a tip or a task: the camera flies there, as it does for a tap on the
// building.
#pragma once

namespace fh {

void VisitGates();
void VisitLockers();

}  // namespace fh
