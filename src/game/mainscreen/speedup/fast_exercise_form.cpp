/*
 * Offers a boost of the sports for a video, and sees to it that the offer's button comes back if
 * the boost isn't taken. Closing without a grant starts the button's pause, while Grant ends that
 * pause and starts the boost.
 */
#include "game/mainscreen/speedup/fast_exercise_form.h"

#include <cmath>

#include "engine/ui/text.h"
#include "game/foundation/localization/localization_mgr_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/tables/data_table_mgr_component.h"
#include "game/foundation/utilities/time_utility.h"
#include "game/foundation/utilities/unit_utils.h"
#include "game/mainscreen/host/ads_mgr.h"
#include "game/presentation/dialogs/dialog_data.h"
#include "game/presentation/forms/ui_extension.h"
#include "game/sports/manager/sport_mgr_component.h"

namespace fh {
namespace {

const DRContent& Tuning() { return GameEntry::DataTableMgr().DrContent(); }

}  // namespace

void FastExerciseForm::Describe(Fields& fields) {
  DescribeOffer(fields, "m_AdBtn", "m_ClaimBtn", "m_removeAD");
  FIELD(m_TextIntroduce);
  FIELD(m_ProfitText);
}

void FastExerciseForm::OnOpen(const UserData& userData) {
  VideoOfferForm::OnOpen(userData);
  AdsMgr::Instance()->ReportPlacementOpened(Placement());
  // The table holds the length in seconds and the text wants minutes, so 7200 is told as 120.
  const long minutes = std::lround(Tuning().SpeedUp / TimeUtility::kMinuteSeconds);
  m_TextIntroduce->SetText(GameEntry::LocalizationMgr().GetString("NewSpeedUpInfo", minutes));
  // An estimate from the profit per minute at the time of opening. It isn't updated while the form
  // is open.
  m_ProfitText->SetText(ToUString(GameEntry::SportsMgr().GetAllMinuteProfit() * Tuning().EstimatedIncome));
  NameReward("");
}

void FastExerciseForm::CloseForm(bool showAudio) {
  // A form that is no longer available, or whose boost has been granted, doesn't start the pause.
  if (Available() && !IsGranted())
    GameEntry::SportsMgr().StartUpdateFastExerciseBtn(static_cast<int>(Tuning().SpeedUpBtnTime));
  UGuiForm::CloseForm(showAudio);
}

void FastExerciseForm::Grant() {
  // Closing comes first because it may itself start the button's pause. The stop that follows then
  // ends that one too.
  CloseForm(false);
  // In case the form was closed while the video played.
  GameEntry::SportsMgr().StopUpdateFastExerciseBtn();
  GameEntry::SportsMgr().SetFastExercise();
  OpenUIForm(UIFormId::TiaoFu, TiaoFuFormData::Create(GameEntry::LocalizationMgr().GetString("Banner2")));
}

}  // namespace fh
