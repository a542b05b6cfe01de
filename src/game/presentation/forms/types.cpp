/*
 * Adds the form, group and back key components to the known component types in one call.
 */
#include "game/presentation/forms/types.h"

#include "game/presentation/forms/back_key_listener.h"
#include "game/presentation/forms/ugui_form.h"
#include "game/presentation/forms/ugui_group_helper.h"

namespace fh {

void AddFormBaseTypes() { ComponentTypes::Add<UGuiForm, UGuiGroupHelper, BackKeyListener>(); }

}  // namespace fh
