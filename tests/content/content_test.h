// The fixture for checks of what the game ships: every table is loaded and every component type known, but no
// game runs. A feature adds a file here for the ids, keys and names that its own tables hold.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/tables_test.h"

namespace fh {

class Content : public TablesTest {
 protected:
  Content();

  // Every scene, entity and form. A Lua file whose name starts in lower case is a module, not a template.
  static std::vector<std::string> TemplateAssets();
  // The template's objects, inactive and so never created. Null, and a failure, when it does not load.
  static Object* Build(const std::string& asset);

  // `user` says who names it, for the failure's message.
  static void ExpectText(std::string_view key, std::string_view user);
};

}  // namespace fh
