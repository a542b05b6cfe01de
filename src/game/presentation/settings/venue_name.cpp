/*
 * Shows the venue's name on labels and opens the rename form at a tap. A label reads the name from
 * the settings when it is enabled, when the rename event fires and when the language changes, so
 * the event carries no name.
 */
#include "game/presentation/settings/venue_name.h"

#include "framework/forms/ui_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/settings/venue_settings.h"
#include "game/foundation/sounds/sound_extensions.h"
#include "game/presentation/forms/ui_extension.h"
#include "game/presentation/widgets/labels.h"

namespace fh {

void NameViewer::Describe(Fields& fields) { FIELD(nameText); }

void NameViewer::OnEnable() {
  // Catches up with changes made while the label was disabled and not subscribed.
  RefreshName();
  GameEntry::Event().Subscribe<RefreshNameEventArgs>(this, [this](const auto&) { RefreshName(); });
  // The default name is a translated one.
  Localization::LanguageChanged().Subscribe(this, [this] { RefreshName(); });
}

void NameViewer::OnDisable() {
  if (const auto events = FrameworkComponent::Find<EventComponent>()) events->UnsubscribeAll(this);
  Localization::LanguageChanged().Unsubscribe(this);
}

void NameViewer::RefreshName() { SetText(nameText, GameEntry::SettingMgr().Name.GetName()); }

void RenameClickEventer::OnClick() {
  // The tap is dropped, without a sound, while any form is loading.
  if (GameEntry::UI().IsAnyUIFormLoading()) return;
  PlaySound(SoundId::Click);
  OpenUIForm(UIFormId::Rename);
}

}  // namespace fh
