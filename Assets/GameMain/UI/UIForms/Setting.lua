local ui = require "Kit.ui"

local function entry(handler, icon, tone, key, mark)
  return ui.card_row(ui.pressable { on = handler, padding = { 20, 18, 28, 22 },
    ui.tile { icon = icon, tone = tone, size = 92 },
    ui.heading { key = key, size = 34, align = "start", grow = 1 },
    mark,
  })
end

-- The venue is not drawn while this is open, so the backdrop is opaque.
return ui.dialog { logic = "SettingForm", title = "SettingsTitle", on_close = "OnClickCloseBtn",
  backdrop = ui.looks.sky,
  ui.showcase "🏟",
  entry("OnClickAudioBtn", "🎵", "orange", "SettingsSound",
    ui.image { bind = "audioImg", sprite = "switch_on", width = 132, height = 72 }),
  entry("OnClickIntroduceBtn", "📖", "teal", "AboutTitle", ui.icon { "right", size = 48 }),
}
