// What the playtest tool asks of the running game. What needs a service that the scene lacks throws.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/value.h"

namespace fh {

class UIForm;

// Start-up is over.
bool IsPlaying();
// The one drawn on top first.
std::vector<std::string> OpenFormNames();
bool IsFormOpen(std::string_view name);
// The topmost but for the top bar and banners.
Ref<UIForm> FrontForm();
// No form and no tutorial step lies over it.
bool IsMainScreenInFront();
// The running tutorial and its step.
std::pair<int, int> TutorialCursor();
int ShownEntityCount();
// Whether templates are still being built ahead of their use.
bool IsPreparingTemplates();
// Customers, passers-by and visitors.
int ShownPeopleCount();
// Every saved object by its key, as a save would write it.
Value SavedState();
double MinuteProfit();
// By its number or its template's name ("104", "GatePanel"). With the keys of texts, a dialog that shows
// texts is given them as its start data (Sure: title, content, confirm, cancel), "-" standing for an empty
// text; without, it has none.
void OpenForm(std::string_view id_or_name, const std::vector<std::string>& keys = {});

}  // namespace fh
