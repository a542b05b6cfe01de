-- What the desktop shows in place of a rewarded video. It is no form, but a canvas of its own over all of them.

local ui = require "Kit.ui"

local ABOVE_EVERY_FORM = 100000

local function sponsor(key, icon)
  return ui.column { name = "sponsors", active = false, gap = 10,
    ui.stack { height = 330, clip = true, look = ui.looks.tile("blue", 0),
      ui.rays { size = 760 },
      ui.icon { icon, size = 200, motion = "pulse" },
    },
    ui.heading { key = key, size = 44 },
    ui.paragraph { key = key .. "Slogan" },
  }
end

return ui.dialog { logic = "SponsorBreak", title = "SponsorBreak", icon = "video", tone = "video",
  components = { { "Canvas", sortingOrder = ABOVE_EVERY_FORM }, { "CanvasScaler" } },
  sponsor("SponsorLemonade", "🍋"),
  sponsor("SponsorShoes", "👟"),
  sponsor("SponsorPretzels", "🥨"),
  ui.bar { bind = "progress", height = 44, label = { bind = "countdown" } },
  ui.button { on = "Skip", key = "SponsorSkip", tone = "close", self = "center" },
}
