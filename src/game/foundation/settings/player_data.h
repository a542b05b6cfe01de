// The player record: the main task's cursor and two one-time flags. It is read at first use, and goes to
// storage with every save of the saved objects, never apart from them. One that cannot be read starts anew.
#pragma once

#include <map>
#include <string>

#include "engine/objects/component.h"

namespace fh {

struct Player {
  std::map<std::string, int> objectInt;
  bool ChuangYeLiBao = false;  // the starter pack is held
  bool firstGuide = false;     // a vending machine has been tapped

  void Describe(Fields& fields);
};

// As a component, it keeps a stamp of the last day on which the game ran.
class PlayerData : public Component {
 public:
  static Player& Data();
  static void Set(const std::string& key, int value) { Data().objectInt[key] = value; }
  // Into the preference store, for its next flush. Nothing before the record's first use.
  static void Save();
  // There is no remote save, so the record only goes to the log.
  static void SaveServer();

  void OnStart() override;
};

}  // namespace fh
