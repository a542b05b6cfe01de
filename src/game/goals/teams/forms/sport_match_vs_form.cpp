/*
 * Runs a cup match as a timed show of cards, abilities and a final score. Opening the form asks
 * the schedule to begin a match; Play then fills both cards, whose tweens share one set of start
 * times, and sets timers for the animator, the input and the result. The result must be confirmed
 * before the close button appears, and CloseForm refuses until then. Closing gives input back,
 * stops the timers and, if the match was finished, updates the bracket form.
 */
#include "game/goals/teams/forms/sport_match_vs_form.h"

#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/localization/localization_mgr_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/sounds/sound_extensions.h"
#include "game/goals/teams/forms/sport_ability_component.h"
#include "game/goals/teams/forms/sport_match_form.h"
#include "game/goals/teams/sport_team_match_mgr_component.h"
#include "game/goals/teams/team_roster.h"
#include "game/presentation/forms/ui_extension.h"
#include "game/presentation/taps/event_system_component.h"

namespace fh {
namespace {

// Seconds into the show.
constexpr float kEnterAt = 1.5f;
constexpr float kAbilitiesAt = 3;
// Five abilities pop half a second apart, at 4.5, 5, 5.5, 6 and 6.5; the last flies for one second
// and lands at 7.5, together with kWhistleAt.
constexpr float kPopAt = 4.5f;
constexpr float kCountAt = 5.5f;
constexpr float kWhistleAt = 7.5f;
constexpr float kInputAt = 8;
constexpr float kResultAt = 9;

constexpr float kMoveSeconds = 1;
constexpr float kPopGapSeconds = 0.5f;
constexpr float kCountSeconds = 2.5f;

constexpr char kInputTimer[] = "ResetEvent";

void SetInputActive(bool active) {
  if (const auto input = EventSystemComponent::Instance()) input->SetActive(active);
}

}  // namespace

void SportMatchSide::Describe(Fields& fields) {
  FIELD(startX);
  FIELD(logo);
  FIELD(focus1);
  FIELD(focus2);
  FIELD(details);
  FIELD(chart);
  FIELD(abilityTexts);
  FIELD(effects);
  FIELD(totalText);
  FIELD(slider);
}

void SportMatchSide::Play(const LineUp& line_up) {
  logo->SetSprite(line_up.logo);
  focus1->SetText(GameEntry::LocalizationMgr().GetString(line_up.focusKey1));
  focus2->SetText(GameEntry::LocalizationMgr().GetString(line_up.focusKey2));
  chart->SetAbility(line_up.abilities);
  auto& card = GetObject().Require<RectTransform>();
  card.SetAnchoredPosition({startX, 0});

  // The tween calls this long after line_up may be gone, so full_bar is copied in as a number. A
  // score of 150 against a full bar of 300 sets the slider to 0.5.
  const auto show_score = [this, full_bar = static_cast<float>(line_up.fullBar)](float score) {
    totalText->SetText(std::to_string(static_cast<int>(score)));
    slider->SetValue(score / full_bar);
  };
  // The count starts only at 5.5 seconds; until then an earlier total would still be standing
  // there.
  show_score(0);
  const auto total = static_cast<float>(Total(line_up.abilities));

  // A sequence still running from an earlier Play would fight this one over the card.
  show_.Kill();
  show_ =
      Tween::Sequence(this)
          .Insert(kEnterAt, Tween::AnchoredMove(card, {0, 0}, kMoveSeconds))
          .Insert(kCountAt, Tween::Value(this, 0, total, kCountSeconds, show_score).SetEase(Ease::Linear));
  for (const Ref<CanvasGroup>& group : details) {
    group->SetAlpha(0);
    show_.Insert(kAbilitiesAt, Tween::Fade(*group, 1, kMoveSeconds));
  }
  for (int i = 0; i < kAbilityCount; ++i) {
    abilityTexts[i]->SetText(std::to_string(line_up.abilities[i]));
    effects[i]->SetActive(false);
    show_.Insert(kPopAt + static_cast<float>(i) * kPopGapSeconds, PopAbility(i));
  }
}

// Both ends are read as it flies, so it lands on the total whatever happens to the window.
Tween SportMatchSide::PopAbility(int index) {
  return Tween::Value(this, 0, 1, kMoveSeconds,
                      [this, index](float progress) {
                        effects[index]->SetActive(progress < 1);
                        // InQuart is the fourth power: at progress 0.5 the effect still has 1 -
                        // 0.0625 = 0.9375 of its size, and it shrinks away mostly near the total.
                        effects[index]->SetLocalScale(Vec3{1 - Eased(Ease::InQuart, progress)});
                        effects[index]->SetPosition(Lerp(abilityTexts[index]->GetObject().Position(),
                                                         totalText->GetObject().Position(), progress));
                      })
      .SetEase(Ease::InOutSine);
}

void SportMatchVsForm::Describe(Fields& fields) {
  TeamFormBase::Describe(fields);
  FIELD(titleText);
  FIELD(uiAnimator);
  FIELD(teamsRen);
  FIELD(selfSide);
  FIELD(enemySide);
  FIELD(result);
  FIELD(vectory);
  FIELD(defeat);
  FIELD(scoreText);
  FIELD(closeBtn);
  HANDLER(OnClickContinue);
}

void SportMatchVsForm::OnOpen(const UserData& userData) {
  TeamFormBase::OnOpen(userData);
  has_result_ = false;
  result->SetActive(false);
  closeBtn->SetActive(false);
  if (const std::optional<CupMatch> match = GameEntry::SportTeamMatchMgr().BeginMatch()) {
    Play(*match);
  } else {
    // The base is called by name because the override refuses while closeBtn is hidden, as it has
    // been since the lines above.
    TeamFormBase::CloseForm(false);
  }
}

void SportMatchVsForm::Play(const CupMatch& match) {
  const SportTeamSetting& team = *GameEntry::SportTeamMatchMgr().CupTeam();
  const DRTeamFeature& feature = *match.feature;
  titleText->SetText(TeamLooks::LevelTitle(team));
  selfSide->Play({TeamLooks::Logo(team), match.own, feature.FeatureDescription1, feature.FeatureDescription2,
                  match.maxAbility});
  enemySide->Play({TeamLooks::SlotLogo(team, match.enemySlot), match.enemy, feature.FeatureTitle1,
                   feature.FeatureTitle2, match.maxAbility});
  teamsRen->SetAlpha(0);
  Tween::Fade(*teamsRen, 1, kMoveSeconds);
  uiAnimator->SetEnabled(true);
  uiAnimator->Play(fmt::format("{}_UI_Animation", SportName(ToSportEnum(team.SportType))));

  SetInputActive(false);
  StartTimer("StopAnimator", kWhistleAt, [this] { uiAnimator->SetEnabled(false); });
  StartTimer(kInputTimer, kInputAt, [] { SetInputActive(true); });
  // The match is copied into the timer, for the one in OnOpen is gone when it fires.
  StartTimer("OnFinished", kResultAt, [this, match] { OnFinished(match); });
}

void SportMatchVsForm::OnFinished(const CupMatch& match) {
  has_result_ = GameEntry::SportTeamMatchMgr().FinishMatch();
  if (!has_result_) return TeamFormBase::CloseForm(false);
  scoreText->SetText(fmt::format("{} : {}", Total(match.own), Total(match.enemy)));
  vectory->SetActive(match.IsWin());
  defeat->SetActive(!match.IsWin());
  result->SetActive(true);
}

void SportMatchVsForm::OnClickContinue() {
  PlaySound(SoundId::Click);
  result->SetActive(false);
  closeBtn->SetActive(true);
}

// The back key works exactly when the close button does.
void SportMatchVsForm::CloseForm(bool showAudio) {
  if (closeBtn->IsActiveSelf()) TeamFormBase::CloseForm(showAudio);
}

void SportMatchVsForm::OnClose() {
  // A pending timer means that input is still off, and cancelling it would leave it so. That is
  // why this check comes before CancelAllTimers.
  if (HasTimer(kInputTimer)) SetInputActive(true);
  CancelAllTimers();
  GameEntry::SportTeamMatchMgr().AbandonMatch();
  if (const Ref<UIForm> form = FindUIForm(UIFormId::SportMatch); form && has_result_) {
    auto& bracket = *form->LogicAs<SportMatchForm>();
    // Redrawn first, so that the ceremony lies over the bracket as it now stands.
    bracket.RefreshPage();
    bracket.ShowResults();
  }
  TeamFormBase::OnClose();
}

}  // namespace fh
