-- The trophy cabinet: a shelf for each team.

local teams = require "Kit.teams.widgets"
local ui = require "Kit.ui"

local NO_LOGO = { { ui.sprites.round { color = "#e6edf9" }, size = 88 }, { teams.question_mark } }

local function worth(cup, key, field)
  return ui.panel { width = 0, grow = 1, gap = 4, align = "center",
    cup,
    ui.body { key = key, size = 25 },
    ui.number { bind = field, size = 40, color = "good" },
  }
end

local function count(cup, field)
  return ui.column { gap = 0, align = "center", cup, ui.number { bind = field, size = 28 } }
end

-- A team's cups and what they add, or an empty place that tells how to fill it.
local function shelf()
  return ui.card_row { bind = "honorItems", padding = { 14, 12, 18, 16 },
    components = { { "HonorItem", noLogo = NO_LOGO } },
    ui.icon { "help", bind = "logo", size = 112 },
    ui.column { width = 0, grow = 1, gap = 4,
      ui.heading { bind = "teamName", size = 29, align = "start" },
      ui.body { bind = "desc", size = 25, color = "good", align = "start" },
      ui.small { key = "TeamFirstHire", name = "hint", size = 24, align = "start", wrap = true, lines = 2 },
    },
    ui.row { bind = "cups", gap = 10,
      count(ui.icon "🏆", "goldNum"),
      count(teams.silver_cup(64), "sliverNum"),
    },
  }
end

return ui.dialog { logic = "HonorForm", title = "HudTrophies", tone = "orange", on_close = "OnClickCloseBtn",
  width = 690, gap = 12,
  ui.row { gap = 12,
    worth(ui.icon { "🏆", size = 120 }, "HonorGold", "goldText"),
    worth(teams.silver_cup(120), "HonorSilver", "sliverText"),
  },
  ui.paragraph { key = "HonorRule", size = 25 },
  ui.each(3, shelf),
}
