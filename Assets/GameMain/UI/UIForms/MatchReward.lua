-- The rank and the reward of a timed match.

local ads = require "Kit.ads"
local teams = require "Kit.teams.widgets"
local ui = require "Kit.ui"

local function medal(icon)
  return ui.showcase { bind = "medals", icon = icon, size = 170, color = "#9cd4ff" }
end

return ui.dialog { logic = "MatchRewardForm", title = "MatchOver", tone = "pink", gap = 14,
  ui.stack { teams.shower(), ui.each({ "🥇", "🥈", "🥉", "🎖" }, medal) },
  ui.ribbon { label = { bind = "rankText" } },
  ui.row { bind = "lastRankRow", justify = "center", gap = 10, padding = { 0, 10, 0, 0 },
    ui.small "MatchLastRank",
    ui.small { bind = "lastRankText", color = "ink" },
  },
  ui.panel { ui.amount { bind = "rewardText", style = "hero", size = 60, image = { bind = "cashIcon" } } },
  ui.row {
    ui.button { on = "OnClickClose", key = "Claim", width = 0, min_width = 0, grow = 1, height = 104 },
    ui.stack { width = 0, grow = 1.3, height = 104, align = "stretch", justify = "stretch",
      ads.button { bind = "videoDoubleBtn", on = "OnClickDoubleBtn", label = { bind = "multipleTexts" } },
      ui.button { bind = "freeDoubleBtn", on = "OnClickDoubleBtn", tone = "free", active = false,
        label = { bind = "multipleTexts" } },
    },
  },
}
