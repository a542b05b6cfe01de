#pragma once

namespace fh {

// Lets templates name the framework's services.
void AddFrameworkTypes();

}  // namespace fh
