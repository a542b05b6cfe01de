#pragma once

namespace fh {

// Lets templates name the camera, the effects and the tap helpers.
void AddWorldPresentationTypes();

}  // namespace fh
