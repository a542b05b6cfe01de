local ui = require "Kit.ui"

local function step(icon, tone, key)
  return ui.card_row {
    ui.tile { icon = icon, tone = tone, size = 88 },
    ui.paragraph { key = key, size = 27, align = "start", grow = 1 },
  }
end

return ui.dialog { logic = "SettingIntroduceForm", title = "AboutTitle", tone = "teal",
  on_close = "OnClickClose", gap = 14,
  ui.hero { text = "Fieldhouse", size = 76 },
  ui.paragraph "AboutMotto",
  step("🎟", "orange", "AboutGuests"),
  step("🏀", "blue", "AboutSports"),
  step("🏆", "purple", "AboutRebirth"),
  ui.button { on = "OnCliclContact", key = "AboutCommunity", icon = "💬", self = "center",
    components = { { "LinkButton", link = "community" } } },
}
