// Where the go button of a seven-day task leads. A target is the ForwardTo of the task's row.
#pragma once

namespace fh::SevenDays {

// False while the target needs a team that is not hired.
bool CheckGotBtn(int target);
// Does nothing for an unknown target.
void GoTo(int target);

}  // namespace fh::SevenDays
