-- What the seven-day activity still owes the player when it is over.

local celebrations = require "Kit.celebrations"
local tasks = require "Kit.tasks"
local ui = require "Kit.ui"

local function line(name, tone, picture, text)
  return ui.card_row { bind = name, gap = 20,
    ui.stack { size = 170, look = ui.looks.tile(tone), clip = true, ui.rays { size = 300 }, picture },
    ui.column { width = 0, grow = 1, gap = 6, table.unpack(text) },
  }
end

local archer = ui.icon { sprite = tasks.archer, size = 270, anchor = "center", offset = { 0, -30 } }

return ui.dialog { logic = "SevenRewardForm", title = "SevenDaysTitle", icon = "🎯", tone = "pink",
  over = { celebrations.confetti {} },
  ui.paragraph "SevenDaysOver",
  line("athleteLine", "purple", archer, {
    ui.heading { key = "FamousArcherName", size = 36, align = "start" },
    ui.paragraph { key = "SevenDaysArcherJoins", size = 26, align = "start" },
  }),
  line("diamondLine", "blue", ui.icon { "diamond_pile", size = 130, motion = "bob" }, {
    ui.heading { bind = "diamondText", size = 36, color = "diamond", align = "start" },
    ui.paragraph { key = "SevenDaysDiamondsEarned", size = 26, align = "start" },
  }),
  ui.free_button { on = "OnClickContinue", key = "Claim", self = "center", min_width = 340 },
}
