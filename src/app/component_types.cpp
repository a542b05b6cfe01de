/*
 * Gathers the registration of component classes into one call, which runs the function of each
 * area in turn and then adds the one class that belongs to the desktop host itself.
 */
#include "app/component_types.h"

#include "app/sponsor_break.h"
#include "framework/types.h"
#include "game/foundation/types.h"
#include "game/goals/types.h"
#include "game/mainscreen/types.h"
#include "game/presentation/crowd/types.h"
#include "game/presentation/dialogs/types.h"
#include "game/presentation/forms/types.h"
#include "game/presentation/widgets/types.h"
#include "game/presentation/world_types.h"
#include "game/progression/types.h"
#include "game/sports/types.h"
#include "game/venue/types.h"

namespace fh {

// GameRun's constructor calls this before Start can load a scene. SponsorBreak::Show also relies
// on it, since it requires that component on the card it instantiates.
void AddComponentTypes() {
  // The framework.
  AddFrameworkTypes();

  // Foundation.
  AddFoundationTypes();

  // Presentation.
  AddCrowdTypes();
  AddWorldPresentationTypes();
  AddDialogTypes();
  AddFormBaseTypes();
  AddWidgetTypes();

  // Sports.
  AddSportTypes();

  // Venue.
  AddVenueTypes();

  // Progression.
  AddProgressionTypes();

  // Goals.
  AddGoalsTypes();

  // Main screen.
  AddMainScreenTypes();

  // The desktop host.
  ComponentTypes::Add<SponsorBreak>();
}

}  // namespace fh
