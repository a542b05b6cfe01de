// Holds the saved levels against the data tables.
#pragma once

namespace fh {

class SavedObjects;
struct BaseSettingObject;

// The first object with a level that its table has no row for, or null. The levels of sports, lockers and
// marketing do not count: the game brings those into range.
const BaseSettingObject* FindLevelWithoutRow(const SavedObjects& saved);

}  // namespace fh
