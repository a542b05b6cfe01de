#pragma once

namespace fh {

// The customer's road: lines, people, gates, lockers, and the venue's fixed art.
void AddVenueTypes();

}  // namespace fh
