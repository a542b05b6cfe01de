-- A cup match: the game in the stadium, over the two teams' cards.

local arena = require "Kit.teams.arena"
local teams = require "Kit.teams.widgets"
local ui = require "Kit.ui"

local OFF_SCREEN = 650

-- `side` is "self" or "enemy", and begins the names of the card's widgets.
local function card(side, key, tone, start_x)
  local numbers, effects = {}, {}
  local function number()
    table.insert(numbers, ui.number { bind = side .. "AbilityTexts", size = 27 })
    return numbers[#numbers]
  end
  local chart = teams.chart { bind = side .. "Ability", size = 160, icon_size = 36, mark = number,
    height = 290, offset = { 0, 6 },
    color = ui.theme.tone(tone).bottom, self = "center" }
  for i, ability in ipairs(teams.abilities) do
    effects[i] = ui.stack { anchor = "center", size = 90, active = false,
      look = ui.looks.box { color = "#ffe04a", radius = 90, softness = 40 },
      ui.icon { ability.icon, size = 50 },
    }
  end
  local function focus(line) return ui.body { bind = side .. "Focus" .. line, size = 24 } end
  local heading = ui.light { key = key, size = 30, outline = tone, alpha = 1 }
  local total = ui.hero { bind = side .. "AbilityText", size = 68, alpha = 1 }
  local abilities = ui.column { bind = side .. "AbilityCanvasGroup", alpha = 1, gap = 4,
    chart,
    ui.divider(),
    focus(1),
    focus(2),
  }

  return ui.column { bind = side .. "Side", width = 0, grow = 1, gap = 6, padding = { 12, 16, 12, 20 },
    look = ui.looks.frame(tone, 34),
    components = { { "SportMatchSide", startX = start_x, logo = side .. "Logo", focus1 = side .. "Focus1",
      focus2 = side .. "Focus2", details = { heading, total, abilities }, chart = side .. "Ability",
      abilityTexts = numbers, effects = effects, totalText = total, slider = side .. "Slider" } },
    heading,
    ui.icon { "star", bind = side .. "Logo", size = 140, self = "center" },
    total,
    ui.bar { bind = side .. "Slider", tone = "orange", height = 28 },
    ui.column { look = ui.looks.paper, padding = { 10, 14 }, abilities },
    table.unpack(effects),
  }
end

local result = teams.ceremony { bind = "result",
  ui.column { bind = "vectory", align = "center",
    ui.stack { teams.confetti(), ui.showcase { icon = "🎉", size = 280 } },
    ui.hero { key = "CupVictory", size = 96 },
  },
  ui.column { bind = "defeat", align = "center",
    ui.showcase { icon = "😓", size = 240, color = "#5f83d0" },
    ui.title { key = "CupDefeat", size = 88, outline = "navy" },
  },
  ui.light { bind = "scoreText", size = 64 },
  teams.continue_button "OnClickContinue",
}

return ui.form { logic = "SportMatchVsForm", backdrop = teams.night, over = { result },
  ui.column { width = 720, gap = 22,
    teams.title_row "closeBtn",
    arena "uiAnimator",
    ui.row { bind = "teamsRen", alpha = 1, gap = 14,
      card("self", "CupOwnTeam", "blue", -OFF_SCREEN),
      card("enemy", "CupRivals", "red", OFF_SCREEN),
      ui.hero { text = "VS", size = 84, anchor = "top", offset = { 0, -80 }, motion = "pulse" },
    },
  },
}
