-- Which ability a team is to train.

local ads = require "Kit.ads"
local teams = require "Kit.teams.widgets"
local ui = require "Kit.ui"

local VIDEOS_PER_DAY = 5
local BUTTON_WIDTH, BUTTON_HEIGHT = 220, 84

local function face(name, tone, icon)
  return ui.row { name = name, anchor = "fill", look = ui.looks.button(tone), justify = "center", gap = 8,
    padding = { 12, 0, 12, 8 },
    icon and ui.icon { icon, size = 46 },
    ui.light { key = "TeamTrainPoint", size = 28, outline = tone },
  }
end

local function ability_row(ability, code)
  local train = { "OnClickTrainBtn", code }
  return ui.card_row { padding = { 14, 4, 8, 8 },
    ui.tile { icon = ability.icon, tone = "white", size = 68, look = ui.looks.well },
    ui.heading { bind = ability.field, size = 30, align = "start", width = 0, grow = 1 },
    ui.stack { width = BUTTON_WIDTH, height = BUTTON_HEIGHT,
      ui.node(ui.pressable { bind = ability.field .. "Btn", on = train, anchor = "fill",
        face("free", "free"),
      }),
      ui.node(ui.pressable { bind = ability.field .. "AdBtn", on = train, anchor = "fill", active = false,
        components = { { "AdWaitingClaimButton" } },
        face("ad", "video", "video"),
        face("claim", "free"),
        ads.waiting {},
      }),
    },
  }
end

local function video_mark() return ui.icon { "video", bind = "adImages", size = 42 } end

return ui.dialog {
  logic = { "SportTeamTrainForm", watched = ui.sprites.check, toWatch = ui.sprites.video },
  title = { bind = "teamName" }, on_close = "OnClickCloseBtn", width = 690, gap = 14,
  ui.row { gap = 10,
    ui.icon { "star", bind = "teamLogo", size = 150 },
    ui.body { bind = "teamDesc", size = 24, wrap = true, align = "start", width = 0, grow = 1 },
    teams.chart { bind = "sportAbility", size = 140 },
  },
  ui.column { gap = 8, ui.each(teams.abilities, ability_row) },
  ui.panel_row { padding = { 18, 12 }, gap = 8,
    ui.body { key = "TeamFreeToday", size = 25 },
    ui.number { bind = "trainCount", size = 30, color = "good" },
    ui.spacer(),
    ui.each(VIDEOS_PER_DAY, video_mark),
  },
}
