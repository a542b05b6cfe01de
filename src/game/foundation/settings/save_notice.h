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

// For the end of the run, when the last save failed, in the player's language: the box that shows it comes
// after the window, and the log has the store's own words.
std::string EndWithoutSave(const std::exception& error);

}  // namespace fh
