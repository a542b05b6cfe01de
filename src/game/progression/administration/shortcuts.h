// The ways in which a goal's "go" button leads to where something is bought.
#pragma once

#include "game/progression/administration/administration_form_data.h"
#include "game/sports/sport_enum.h"

namespace fh::Shortcuts {

void OpenOffice(AdministrationFormType tab);
// The sport's upgrade form, or the office's build tab while it is not built.
void UpgradeOrBuild(SportEnum sport);

}  // namespace fh::Shortcuts
