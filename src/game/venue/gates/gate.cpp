/*
 * Switches a gate between its installed and its uninstalled look, and keeps the speed-up mark up
 * to date while it is installed. Opening and closing change just the animator's flag, not whether
 * the gate counts as installed.
 */
#include "game/venue/gates/gate.h"

#include "engine/animation/animator.h"
#include "engine/time/time.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/utilities/disable_enable_trigger.h"
#include "game/sports/manager/sport_mgr_component.h"
#include "game/venue/gates/gate_line_up_point.h"
#include "game/venue/gates/gate_mgr_component.h"

namespace fh {
namespace {

constexpr char kIsOpen[] = "IsOpen";
constexpr float kMarkerRefreshSeconds = 0.5f;

}  // namespace

void Gate::Describe(Fields& fields) {
  FIELD(m_Id);
  FIELD(m_Animator);
  FIELD(m_LineUpPoint);
  FIELD(m_ShowObj);
  FIELD(m_HideObj);
  FIELD(m_SpeedUp);
}

void Gate::Show() {
  is_show_ = true;
  m_ShowObj->Show();
  m_HideObj->SetActive(false);
  // Set at once, or the mark could be out of date until the next refresh in Update.
  UpdateSpeedUp();
}

void Gate::Hide() {
  is_show_ = false;
  m_ShowObj->Hide();
  m_HideObj->SetActive(true);
  m_SpeedUp->SetActive(false);
}

void Gate::Open() { m_Animator->SetBool(kIsOpen, true); }

void Gate::Close() { m_Animator->SetBool(kIsOpen, false); }

void Gate::Update() {
  // A hidden gate must skip the refresh, which could otherwise bring back the mark that Hide took
  // away.
  if (!is_show_) return;
  _time += Time::Delta();
  if (_time <= kMarkerRefreshSeconds) return;
  _time = 0;
  UpdateSpeedUp();
}

void Gate::UpdateSpeedUp() {
  m_SpeedUp->SetActive(GameEntry::SportsMgr().IsFastExercise() || GameEntry::GateMgr().IsLoginFast());
}

}  // namespace fh
