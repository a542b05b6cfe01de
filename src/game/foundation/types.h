#pragma once

namespace fh {

// Lets templates name the foundation's components.
void AddFoundationTypes();

}  // namespace fh
