// For a form that covers the venue, which then need not be drawn.
#pragma once

namespace fh {

class Component;

// At its opening: switches the venue camera off once the form has had time to appear.
void HideCameraBehind(Component& form);
// At its closing: switches it on again, or keeps it from going off.
void ShowCameraBehind(Component& form);

}  // namespace fh
