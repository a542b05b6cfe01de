/*
 * Checks the shipped assets against the loaded tables. Templates must build and use known text
 * keys, entity and form rows must lead to template files, and sound rows must play. The Content
 * fixture loads the tables before a test body runs, and AssetUtility turns names from their rows
 * into asset paths.
 */
#include "engine/core/assets.h"

#include "content/content_test.h"
#include "engine/audio/audio.h"
#include "engine/ui/text.h"
#include "game/foundation/tables/asset_rows.h"
#include "game/foundation/utilities/asset_utility.h"
#include "game/presentation/forms/ui_form_id.h"
#include "support/environment_variable.h"

namespace fh {
namespace {

TEST_F(Content, EveryTemplateLoadsAndNamesOnlyTextsThatExist) {
  const std::vector<std::string> assets = TemplateAssets();
  // Without this, an empty listing would let the loop pass with nothing checked.
  ASSERT_THAT(assets, testing::Contains(AssetUtility::GetSceneAsset("Main")));
  for (const std::string& asset : assets) {
    Object* top = Build(asset);
    // Build has already recorded the failure, so the remaining templates still get their turn.
    if (top == nullptr) continue;
    for (const Text* text : top->GetAllInChildren<Text>()) {
      if (!text->Key().empty()) ExpectText(text->Key(), text->GetObject().Path());
    }
  }
}

TEST_F(Content, EveryEntityAndFormRowHasItsTemplate) {
  std::vector<std::string> missing;
  for (const DREntity& row : Table<DREntity>()) {
    missing.push_back(AssetUtility::GetEntityAsset(row.GroupName + "/" + row.AssetName));
  }
  for (const DRUIForm& row : Table<DRUIForm>()) {
    // The in-game loading form keeps its id, but nothing opens it.
    if (row.Id != static_cast<int>(UIFormId::Loading))
      missing.push_back(AssetUtility::GetUIFormAsset(row.AssetName));
  }
  // Only paths without a file remain, so a failure prints exactly those.
  std::erase_if(missing, Assets::Exists);
  EXPECT_THAT(missing, testing::IsEmpty());
}

TEST_F(Content, EverySoundDecodes) {
  // SDL's dummy driver needs no sound hardware, and it has to be chosen before the output opens.
  const EnvironmentVariable driver("SDL_AUDIODRIVER", "dummy");
  ASSERT_TRUE(Audio::OpenOutput());
  for (const DRSound& row : Table<DRSound>()) {
    // Looping keeps a very short sound from ending before it is asked about.
    const Voice voice = Audio::Play(AssetUtility::GetSoundAsset(row.AssetName), {.loop = true});
    EXPECT_TRUE(voice.IsPlaying()) << row.AssetName;
    voice.Stop();
  }
}

}  // namespace
}  // namespace fh
