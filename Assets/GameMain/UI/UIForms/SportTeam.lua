-- The teams, hired or on offer, under the preview of the cups.

local teams = require "Kit.teams.widgets"
local ui = require "Kit.ui"

local function cup_day(key, day)
  return ui.row { width = 0, grow = 1, gap = 4, justify = "center",
    ui.heading { key = key, size = 26 },
    ui.icon { "🏆", bind = day .. "Team", size = 62 },
    ui.icon { "star", bind = day .. "Rank", size = 58 },
  }
end

local preview = ui.stack { look = ui.looks.well, padding = { 14, 0 }, height = 88, align = "stretch",
  ui.row { bind = "yugao", cup_day("CupToday", "today"), cup_day("CupTomorrow", "tomorrow") },
  ui.row { bind = "jiesuo", justify = "center",
    ui.icon { "🏆", size = 56 },
    ui.body { key = "TeamFirstHire", size = 26, wrap = true, lines = 2 },
  },
}

local function star()
  return ui.icon { "star_off", size = 30,
    ui.icon { "star", bind = "rankStars", size = 30, anchor = "center" },
  }
end

local hired = ui.row { bind = "unlockObj", gap = 12,
  ui.stack(ui.pressable { on = "OnClickLogoBtn", size = 156,
    ui.icon { "star", bind = "teamIcon", size = 156 },
    ui.tile { icon = "✏", tone = "white", size = 42, anchor = "bottom-right", look = ui.looks.disc "white" },
  }),
  ui.column { width = 0, grow = 1, gap = 6,
    ui.row { gap = 2,
      ui.icon { "star", bind = "teamRankIcon", size = 52 },
      ui.heading { bind = "rankName", size = 26, align = "start", width = 0, grow = 1 },
      ui.each(3, star),
    },
    ui.stack { height = 36, align = "stretch",
      ui.small { bind = "strengthText", size = 25, color = "ink", align = "start" },
    },
    ui.stack { height = 88, align = "stretch",
      ui.free_button { bind = "trainBtn", on = "OnClickTrainBtn", key = "TeamTrain", min_height = 88 },
      ui.row { gap = 8,
        ui.bar { bind = "trainTime", tone = "orange", height = 44,
          label = { bind = "trainTimeText", size = 22 } },
        ui.price_button { bind = "speedUpBtn", on = "OnClickSpeedUpBtn", class = "UButton",
          key = "TeamSpeedUp", label = { size = 20 }, currency = "diamond",
          price = { name = "diamondCost", size = 26 }, width = 132, min_width = 0, min_height = 88,
          padding = { 10, 2, 10, 12 } },
      },
    },
  },
  teams.chart { bind = "sportAbility", size = 128, icon_size = 28 },
}

-- A team still to hire: its shirt behind a lock, what it waits for, and its price.
local on_offer = ui.row { bind = "noUnlockObj", gap = 16,
  ui.stack { size = 120, look = ui.looks.tile("orange", 30),
    ui.icon { "🎽", size = 84, offset = { 0, 4 } },
    ui.stack { bind = "lockIcon", size = 50, look = ui.looks.disc "white", anchor = "bottom-right",
      offset = { 10, -10 }, ui.icon { "🔒", size = 34 } },
  },
  ui.body { bind = "conditionText", size = 26, wrap = true, lines = 3, align = "start", width = 0, grow = 1 },
  ui.price_button { bind = "unlockBtn", on = "OnClickUnlockBtn", key = "TeamHire", min_width = 200,
    height = 104 },
}

local team = ui.card { bind = "teamItem", gap = 10, padding = { 14, 14, 14, 20 },
  components = { { "SportTeamItem" } },
  ui.row { gap = 10,
    ui.icon { "🏀", bind = "sportIcon", size = 42 },
    ui.heading { bind = "teamName", align = "start", width = 0, grow = 1 },
  },
  hired,
  on_offer,
}

return ui.page { logic = "SportTeamForm", title = "TeamTitle", icon = "🎽", on_close = "OnClickCloseBtn",
  gap = 12, padding = 16,
  preview,
  ui.scroll { grow = 1, gap = 12, team },
  ui.row {
    ui.button { on = "OnClickTeamIntroduceBtn", key = "TeamHelp", icon = "📖", tone = "teal", width = 0,
      grow = 1 },
    ui.button { on = "OnClickHonorBtn", key = "HudTrophies", icon = "🏆", width = 0, grow = 1 },
  },
}
