/*
 * Opens, stacks, fades and closes forms and presses the back key, without a game behind them. The
 * fixture writes one template under six form names into a temporary asset folder, and the
 * UIComponent that it builds loads them from there. A form needs a step to load and some time to
 * fade, so the tests step before they look and wait where the end of a fade matters.
 */
#include "game/presentation/form_base_test.h"

#include <filesystem>
#include <fstream>

#include "engine/core/assets.h"
#include "engine/platform/temporary_folder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "framework/forms/ui_component.h"
#include "game/foundation/utilities/asset_utility.h"
#include "game/goals/tutorial/guide_mgr_component.h"
#include "game/presentation/forms/back_key_listener.h"
#include "game/presentation/forms/ugui_form.h"
#include "game/presentation/forms/ui_extension.h"

namespace fh {
namespace {

// The numbers return in the tests: the form sorts at 5 and its popup at 7 within whatever depth
// the form is given, and each fade lasts 0.1 seconds.
constexpr char kFadingForm[] = R"(return {
  components = { "UGuiForm", { "Canvas", sortingOrder = 5 }, "CanvasGroup",
    { "Animator", controller = { default = "show", states = {
      show = { { path = ".", alpha = { { 0, 0 }, { 0.1, 1 } } } },
      formHide = { { path = ".", alpha = { { 0, 1 }, { 0.1, 0 } } } } } } } },
  { name = "Claim", components = { { "RectTransform", width = 99, height = 99 }, "Graphic", "Button" } },
  { name = "Popup", active = false, components = { { "Canvas", overrideSorting = true, sortingOrder = 7 } } },
})";

// The shipped UIForm table, with one small template for every form.
class FormBase : public FormBaseTest {
 protected:
  FormBase() {
    // Has to precede the change of folder, since the temporary one receives form files and no
    // tables.
    LoadAllTables();
    Assets::SetFolder(assets_.Path());
    for (const char* name : {"HUDPanel", "GatePanel", "Shop", "Waiting", "Sure", "QuitForm"}) {
      const std::filesystem::path file = Assets::PathOf(AssetUtility::GetUIFormAsset(name));
      std::filesystem::create_directories(file.parent_path());
      std::ofstream(file) << kFadingForm;
    }
  }
  // Runs before the members are destroyed, so the shipped folder is back in use before the
  // temporary one goes.
  ~FormBase() override { Assets::SetFolder(shipped_assets_); }

  UGuiForm& Open(UIFormId id) {
    OpenUIForm(id);
    // Lets the form load; without it there might be no logic to return.
    Step();
    return *FindUIForm(id)->LogicAs<UGuiForm>();
  }
  std::string TopAfterBackKey() {
    Input::PressKey(Key::Back);
    Step(2);
    // The first form in this list is taken to be the topmost.
    return forms.GetAllLoadedUIForms().front()->GetObject().Name();
  }

  GuideMgrComponent& guide = services.Add<GuideMgrComponent>();
  UIComponent& forms = Show(R"(node("Forms", { anchorMin = 0, anchorMax = 1 }, { "BackKeyListener",
    { "UIComponent", groups = { "Background", "Gaming", "Pop", "System" }, groupHelper = "UGuiGroupHelper" } }))")
                           .Require<UIComponent>();

 private:
  // Read while the members are set up, before the constructor's body changes the folder.
  const std::string shipped_assets_ = Assets::Folder();
  TemporaryFolder assets_;
};

TEST_F(FormBase, AFormOpensOnceAndCoversTheScreen) {
  const std::optional<int> serial_id = OpenUIForm(UIFormId::Shop);
  // Refused while the first request is still loading, and again after the step, when the form is
  // open.
  EXPECT_EQ(OpenUIForm(UIFormId::Shop), std::nullopt);
  Step();
  EXPECT_EQ(OpenUIForm(UIFormId::Shop), std::nullopt);
  EXPECT_EQ(The("Shop").WorldRect(), Screen::SafeArea());

  // Hiding the same form twice, or no form at all, has to do no harm.
  for (const std::optional<int> id : {serial_id, serial_id, {}}) TryHideUIForm(id);
  EXPECT_FALSE(FindUIForm(UIFormId::Shop));
  errors.Expect("UIForm 157 is not exist!");
  EXPECT_EQ(OpenUIForm(static_cast<UIFormId>(157)), std::nullopt);
}

TEST_F(FormBase, LayersKeepTheirOffsetsAsDepthsChange) {
  UGuiForm& gate = Open(UIFormId::GatePanel);
  EXPECT_EQ(Open(UIFormId::Sure).Depth(), 2105);
  UGuiForm& shop = Open(UIFormId::Shop);
  // The second form in its group: 1000 + 2 * 100 + 5. Once the gate closes, the shop moves down to
  // 1000 + 100 + 5 without waiting for the fade, and its popup to 1107.
  EXPECT_EQ(shop.Depth(), 1205);
  gate.CloseForm(false);
  EXPECT_EQ(shop.Depth(), 1105);
  EXPECT_EQ(The<Canvas>("Shop/Popup").SortingOrder(), 1107);
}

TEST_F(FormBase, AFormReopenedWhileItFadesStaysInView) {
  UGuiForm& shop = Open(UIFormId::Shop);
  shop.CloseForm(false);
  Wait(0.15);
  EXPECT_TRUE(shop.GetObject().IsActive());
  ASSERT_EQ(&Open(UIFormId::Shop), &shop);
  // Goes well past the moment when the earlier close would have switched the form off, so that
  // close must have been cancelled.
  Wait(1);
  EXPECT_TRUE(shop.GetObject().IsActive());
  EXPECT_TRUE(shop.IsFormShow());
  EXPECT_EQ(The<CanvasGroup>("Shop").Alpha(), 1);
  EXPECT_TRUE(The<Button>("Claim").IsInteractable());
}

TEST_F(FormBase, AClosingFormTakesNoSecondTapAndNeverCountsAsShown) {
  UGuiForm& shop = Open(UIFormId::Shop);
  int claims = 0;
  The<Button>("Claim").Clicked().Subscribe(&shop, [&] {
    ++claims;
    shop.CloseForm(false);
  });
  Tap("Claim");
  // Arrives while the form is already closing from within the first click, and must not reach the
  // handler.
  Tap("Claim");
  EXPECT_EQ(claims, 1);
  Wait(1);
  EXPECT_FALSE(shop.GetObject().IsActive());
  EXPECT_FALSE(shop.IsFormShow());
}

TEST_F(FormBase, TheBackKeyClosesTheTopFormOrAsksToQuit) {
  Open(UIFormId::HUDPanel);
  EXPECT_EQ(TopAfterBackKey(), "HUDPanel") << "before play";
  BackKeyListener::SetIsEnable(true);
  EXPECT_EQ(TopAfterBackKey(), "QuitForm");
  EXPECT_EQ(TopAfterBackKey(), "QuitForm") << "still appearing";
  // Lets the form finish appearing, for until then it ignores the key. Now the tutorial is the one
  // thing that holds the key back.
  Wait(0.4);
  guide.IsGuiding = true;
  EXPECT_EQ(TopAfterBackKey(), "QuitForm") << "in the tutorial";
  guide.IsGuiding = false;
  EXPECT_EQ(TopAfterBackKey(), "HUDPanel");

  Open(UIFormId::Shop);
  Open(UIFormId::Waiting);
  Wait(0.4);
  // Waiting does not yield to the key, nor does it pass the key on to the shop beneath.
  EXPECT_EQ(TopAfterBackKey(), "Waiting");
  EXPECT_TRUE(FindUIForm(UIFormId::Shop));
}

}  // namespace
}  // namespace fh
