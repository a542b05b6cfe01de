-- The seven-day activity: its prize, the track of point rewards, the days and their tasks.

local celebrations = require "Kit.celebrations"
local tasks = require "Kit.tasks"
local ui = require "Kit.ui"

local looks = ui.looks

local DAYS, REWARDS = 7, 6
local POINT = "star"
-- The track has a cell for the points and one for each reward.
local CELL, BAR = 94, 34
-- The bar lies this far to the right, so that a number is earned when the bar has covered it.
local SHIFT = 30

local prize = ui.row { look = looks.tile("purple", 26), clip = true, height = 150, gap = 10,
  padding = { 0, 0, 16, 0 },
  ui.node { width = 170, self = "stretch",
    ui.rays { size = 270 },
    ui.icon { sprite = tasks.archer, size = 260, anchor = "center", offset = { 0, -36 } },
    celebrations.twinkles { bind = "particles", active = false,
      effect = { area = { 190, 130, 0 }, rate = 5 } },
  },
  ui.column { width = 0, grow = 1, gap = 4,
    ui.light { key = "FamousArcherName", size = 36, outline = "purple", align = "start" },
    ui.caption { key = "SevenDaysInfo", size = 23, outline = "purple", align = "start", wrap = true,
      lines = 2 },
  },
  ui.icon_button { on = "OnClickFamousBtn", icon = "help", tone = "orange" },
}

local function point_reward(id)
  return ui.column { bind = "rewardItems", width = CELL, gap = 6, align = "center",
    components = { { "SevenActivityProcessRewardItem" } },
    ui.stack(ui.pressable { bind = "button", on = { "OnClickRewardButton", id }, width = 82, height = 88,
      class = { "UButton", greyWhenDisabled = false }, look = looks.card,
      ui.node { bind = "claimableLook", anchor = "fill", look = looks.button("orange", 22),
        motion = "pulse" },
      ui.column { bind = "diamonds", gap = 0, align = "center", padding = { 0, 0, 0, 6 },
        ui.icon { "diamond", size = 44 },
        ui.number { bind = "diamondText", size = 22 },
      },
      ui.node { bind = "athlete", width = 70, height = 74, offset = { 0, 2 }, clip = true,
        look = looks.tile("purple", 18),
        ui.icon { sprite = tasks.archer, size = 150, anchor = "center", offset = { 0, -24 } },
      },
      ui.icon { "check", bind = "claimedMark", size = 44, anchor = "top-right", offset = { 10, 10 } },
    }),
    ui.caption { bind = "demandText", size = 22, height = BAR },
  }
end

local track = ui.panel_row { gap = 0, justify = "center", align = "start", padding = { 0, 14, 0, 12 },
  ui.bar { bind = "pointBar", tone = "orange", anchor = "bottom", offset = { SHIFT, 12 },
    width = REWARDS * CELL, height = BAR },
  ui.column { width = CELL, gap = 0, align = "center",
    ui.icon { POINT, size = 54 },
    ui.light { bind = "pointText", size = 30, outline = "orange" },
  },
  ui.each(REWARDS, point_reward),
}

local function day_tab(day)
  return ui.column(ui.pressable { bind = "dayTabs", on = { "OnClickDayButton", day }, width = 0, grow = 1,
    height = 82, justify = "center", padding = { 5, 0, 5, 8 }, look = looks.button("blue", 20),
    components = { { "SevenActivityDayTab" } },
    ui.node { bind = "selectedLook", anchor = "fill", look = looks.button("orange", 20) },
    ui.caption { key = "SevenDaysDay" .. day, size = 24 },
    -- On a disc of its own, so that the greyed tab does not swallow its body.
    ui.stack { bind = "futureLook", size = 38, look = looks.disc "white", anchor = "top-right", offset = { 4, 6 },
      ui.icon { "🔒", size = 26 } },
    ui.badge { bind = "notice", offset = { 6, -4 }, min_width = 28, min_height = 28 },
  })
end

local task = tasks.row { class = "SevenActivityItem", on_claim = "OnClickClaimBtn", tone = "teal",
  reward = ui.icon { POINT, size = 48 },
  note = ui.small { bind = "conditionText", color = "bad", align = "start" },
  tasks.button { bind = "goBtn", on = "OnClickGoToBtn", key = "Go" },
  ui.icon { "check", bind = "claimedMark" },
}

return ui.dialog { logic = "SevenActivityForm", title = "SevenDaysTitle", icon = "🎯", tone = "pink",
  on_close = "OnClickCloseButton", width = 730, padding = 14, gap = 10,
  prize,
  track,
  ui.row { gap = 6, ui.each(DAYS, day_tab) },
  ui.scroll { bind = "taskList", gap = 6, task },
}
