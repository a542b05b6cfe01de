#pragma once

namespace fh {

// Lets templates name the components of the main screen and its offers.
void AddMainScreenTypes();

}  // namespace fh
