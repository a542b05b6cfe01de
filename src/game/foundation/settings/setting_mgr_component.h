// Loads the saved objects at launch and writes them at every save point. A save is whole or does not happen:
// all objects and the player record go to storage in one transaction. State that the game cannot run on is
// never written, and what could not be loaded is never overwritten; either ends saving until a restart.
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/core/value.h"
#include "framework/framework_component.h"
#include "game/foundation/settings/saved_objects.h"

namespace fh {

class SettingMgrComponent : public FrameworkComponent, public SavedObjects {
 public:
  // This launch is the first run.
  bool IsFirst = true;

  void Load();
  // The last step of loading, once the tables are there: a saved level must have its row.
  void CheckAgainstTables();
  bool HasLoadError() const { return has_load_error_; }
  // The key of the entry that could not be loaded; empty when all of them were.
  const std::string& DamagedKey() const { return damaged_key_; }
  void UpdateOnlineDay();

  // Writes nothing before play has begun, unless forced.
  void Save(bool forceSave = false);
  // For the middle of an action: one save, when the action is complete.
  void SaveAtEndOfFrame();
  // Starts the interval save, or starts it anew.
  void AutoSave();

  // Every object by its key, as a save would write it.
  Value Snapshot() const;

  void OnAppFocus(bool has_focus) override;
  void OnAppQuit() override;

 private:
  void FailLoad(std::string_view key, std::string_view reason);
  bool HoldsAnyObject() const;
  void IntervalSave();
  void SaveWithPlayTime();
  bool IsValid() const;
  void Write();
  void TellOfFailure(const std::exception& error);

  bool _isLoaded = false;
  bool _canSave = true;
  double _time = 0;  // when the focus was last lost
  bool has_load_error_ = false;
  std::string damaged_key_;
  bool is_save_due_ = false;
  bool is_quitting_ = false;
  // What the player was told of the saves that have failed since the last one that did not.
  std::string save_failure_;
};

}  // namespace fh
