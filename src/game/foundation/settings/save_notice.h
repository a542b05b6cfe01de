// What the player is told when a save cannot be written, and when one is written again.
#pragma once

#include <exception>
#include <string>

namespace fh {

// Why a save failed, in the player's language.
std::string SaveFailureReason(const std::exception& error);

// A dialog, over play, that says the game was not saved and why.
void TellSaveFailed(const std::string& reason);
// A banner, after a failure, that the game is saved once more.
void TellSavedAgain();

// For the end of the run, when the last save failed: in English, as the other messages before a window or
// after it are, since the system's message box draws only Latin letters for certain.
std::string EndWithoutSave(const std::exception& error);

}  // namespace fh
