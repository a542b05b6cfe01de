/*
 * Registers the components of several related screens with ComponentTypes in one call. TimedForm
 * is not in the lists, only the final forms built on it. A new dialog component needs its header
 * above and its name in a list below.
 */
#include "game/presentation/dialogs/types.h"

#include "game/presentation/developer/sucai_form.h"
#include "game/presentation/dialogs/content_bg.h"
#include "game/presentation/dialogs/link_button.h"
#include "game/presentation/dialogs/message_forms.h"
#include "game/presentation/dialogs/question_forms.h"
#include "game/presentation/settings/rename_form.h"
#include "game/presentation/settings/setting_forms.h"
#include "game/presentation/settings/venue_name.h"

namespace fh {

void AddDialogTypes() {
  ComponentTypes::Add<SureForm, QuitForm, FiveStarsPanel, TipForm, TiaoFuForm, WaitingForm, TalkForm>();
  ComponentTypes::Add<ContentBg, LinkButton>();
  ComponentTypes::Add<SettingForm, SettingIntroduceForm, RenameForm, RenameClickEventer, NameViewer>();
  ComponentTypes::Add<SucaiBtn, SucaiForm>();
}

}  // namespace fh
