#pragma once

namespace fh {

// The common dialogs, the settings, the venue's name and the developer panel.
void AddDialogTypes();

}  // namespace fh
