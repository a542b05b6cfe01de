// Every form is opened by its id through here, so its row in the UIForm table decides how.
#pragma once

#include <optional>

#include "engine/core/ref.h"
#include "framework/references/user_data.h"
#include "game/presentation/forms/ui_form_id.h"

namespace fh {

class UIForm;

inline namespace UIExtension {

// Gives the serial id. None while the one form of its kind is open or loading, and, with an error, for an id
// without a row.
std::optional<int> OpenUIForm(UIFormId uiFormId, UserData userData = {});
// Closes that form if it is open.
void TryHideUIForm(std::optional<int> serialId);
// The topmost open form of this kind, if any.
Ref<UIForm> FindUIForm(UIFormId uiFormId);

}  // namespace UIExtension
}  // namespace fh
