// What the rebirth buttons of the list and of the preview have in common.
#pragma once

namespace fh {

enum class RebirthButton { InList, InPreview };

// Pays for the next level, switches input off and opens the show, behind which the rebirth runs. Only clicks
// when the player cannot afford it.
void BuyRebirth(RebirthButton button);

}  // namespace fh
