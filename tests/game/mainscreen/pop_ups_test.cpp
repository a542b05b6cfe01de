/*
 * Checks the queue that brings up forms without a tap. Forms are pushed through Queue(), and the
 * tests then watch when each one appears: after the one before it has closed, and not while
 * something else holds the player's attention. Since much of this is about forms that must not
 * appear, fixed waits come before the negative checks.
 */
#include "framework/data_nodes/data_node_component.h"
#include "game/foundation/constants.h"
#include "game/foundation/registry/game_entry.h"
#include "game/game_test.h"
#include "game/goals/tutorial/guide_mgr_component.h"
#include "game/mainscreen/hud/hud_form.h"
#include "game/mainscreen/popups/pop_form_mgr_component.h"
#include "game/presentation/forms/ui_extension.h"

namespace fh {
namespace {

using PopUps = GameTest;

PopFormMgrComponent& Queue() { return GameEntry::PopFormMgr(); }

TEST_F(PopUps, TheyComeOneAtATimeInOrderAndARefusedOneIsDropped) {
  Start();
  Queue().PushForm(UIFormId::ADPanel);
  // The main screen is refused as a pop-up. RemoveAD behind it must still arrive, so a refusal may
  // not block the queue.
  Queue().PushForm(UIFormId::HUDPanel);
  Queue().PushForm(UIFormId::RemoveAD);
  Wait(3);
  EXPECT_FALSE(IsShown("RemoveAD"));
  Tap("ADPanel/OnClickClose");
  EXPECT_TRUE(WaitForForm("RemoveAD"));

  Queue().PushForm(UIFormId::ADPanel);
  Queue().ClearAllPopForms();
  Tap("RemoveAD/OnClickClose");
  Wait(3);
  EXPECT_FALSE(IsShown("ADPanel"));
}

TEST_F(PopUps, TheyWaitForWhateverHasThePlayersAttention) {
  Start();
  // Lives outside the table, so the call that clears the obstacle can hide the form opened by the
  // call that set it.
  std::optional<int> own_form;
  const std::pair<const char*, std::function<void(bool)>> obstacles[] = {
      {"a tutorial step", [](bool on) { GameEntry::GuideMgr().IsGuiding = on; }},
      {"a hidden main screen", [](bool on) { HUDForm::Instance()->SetVisible(!on); }},
      {"a switch between sports",
       [](bool on) { GameEntry::DataNode().SetData(Constant::DataNode::IsSwitchingSportVenue, on); }},
      {"the player's own form",
       [&](bool on) { on ? void(own_form = OpenUIForm(UIFormId::ADPanel)) : TryHideUIForm(own_form); }},
      {"the pause after a step", [](bool on) { on ? Queue().DelayCanShow() : void(); }},
  };
  for (const auto& [name, set] : obstacles) {
    SCOPED_TRACE(name);
    set(true);
    Queue().PushForm(UIFormId::RemoveAD);
    // The pause after a step has nothing to switch off: it must outlast this wait and then end by
    // itself.
    Wait(1.8);
    EXPECT_FALSE(IsShown("RemoveAD"));
    set(false);
    Tap("RemoveAD/OnClickClose");
    Wait(1);
  }
}

}  // namespace
}  // namespace fh
