#pragma once

namespace fh {

// For when saving has stopped: leaves the player nothing but a dialog whose button quits.
void ShowRestartDialog();

}  // namespace fh
