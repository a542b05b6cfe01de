/*
 * Provides the common ground of the content checks. The constructor registers component types and
 * loads the tables, and the helpers list templates, build them and look up text keys, reporting
 * problems as test failures.
 */
#include "content/content_test.h"

#include <cctype>

#include "app/component_types.h"
#include "engine/core/assets.h"
#include "engine/text/localization.h"
#include "game/foundation/utilities/asset_utility.h"

namespace fh {

Content::Content() {
  AddComponentTypes();
  LoadAllTables();
}

std::vector<std::string> Content::TemplateAssets() {
  std::vector<std::string> assets = Assets::List("Assets/GameMain", ".lua");
  // The first letter decides: "plan" is dropped, "Main" stays.
  std::erase_if(assets,
                [](const std::string& asset) { return std::islower(AssetUtility::GetAssetName(asset)[0]); });
  return assets;
}

Object* Content::Build(const std::string& asset) {
  try {
    return &Templates::Build(asset);
  } catch (const TemplateError& error) {
    // Not fatal, so callers must handle the null themselves.
    ADD_FAILURE() << error.what();
    return nullptr;
  }
}

void Content::ExpectText(std::string_view key, std::string_view user) {
  EXPECT_TRUE(Localization::HasKey(key)) << user << " names the text '" << key << "'";
}

}  // namespace fh
