-- How the day's cup ended.

local teams = require "Kit.teams.widgets"
local ui = require "Kit.ui"

local function ending(name, picture, tone, key, celebration)
  picture.size = 220
  return ui.column { bind = name, gap = 28,
    ui.stack { celebration, ui.showcase(picture) },
    ui.ribbon { key = key, tone = tone },
    ui.paragraph(key .. "Info"),
  }
end

return ui.dialog { logic = "SportMatchResultForm", title = { bind = "matchTitle", size = 40 },
  ending("guanjun", { icon = "🏆", color = "#9cd4ff" }, "red", "CupChampion", teams.shower()),
  ending("sliver", { icon = "🏆", color = "#9cc8ff", image = { grey = true } }, "blue", "CupRunnerUp"),
  ending("loseText", { icon = "💪", color = "#9cc8ff" }, "navy", "CupKnockedOut"),
  teams.continue_button "OnClickContinueBtn",
}
