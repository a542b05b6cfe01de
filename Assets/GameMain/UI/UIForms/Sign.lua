-- The sign-in calendar.

local ads = require "Kit.ads"
local court = require "Kit.signin.court"
local node = require "Kit.ui.node"
local ui = require "Kit.ui"

local looks, sprites = ui.looks, ui.sprites

local WEEKS, DAYS = 4, 7
local CELL, BIG_CELL, CELL_HEIGHT = 86, 122, 126

local DOUBLE = { { sprites.gold_pile, size = 92, at = { -4, 4 } },
  { { text = "×2", ink = { color = "#ffffff", outline = 9, outlineColor = ui.theme.tones.red.bottom } },
    size = 62,
    at = { 20, -24 } } }

local function cell_look(top, bottom, edge, outline)
  return looks.box { color = top, bottom = bottom, outline = outline, outlineColor = edge, radius = 18 }
end

-- The reward's icon, or the percentage that stands in for it.
local function picture(size)
  return ui.stack {
    ui.icon { bind = "iconImg", size = size },
    ui.stack { active = false, ui.number { bind = "profitText", size = size / 2, color = "good" } },
  }
end

local function cell(day)
  local is_big = day % DAYS == 0
  return ui.column(ui.pressable { name = "Day" .. day, on = "OnClick", width = is_big and BIG_CELL or CELL,
    height = CELL_HEIGHT, gap = 0, padding = { 4, 5 }, justify = "between", components = { { "SignItem" } },
    ui.image { bind = "bgImg", anchor = "fill" },
    ui.small { bind = "dayText", size = 19, color = "ink" },
    picture(is_big and 60 or 50),
    ui.number { bind = "descText", size = 22 },
    ui.node { bind = "hookedObj", anchor = "fill", look = looks.box { color = "#2c417950", radius = 18 },
      ui.icon { "check", size = 58, anchor = "center" },
    },
    ui.node { bind = "todayObj", anchor = "fill",
      ui.badge { offset = { 6, -4 }, min_width = 26, min_height = 26 } },
    ui.tag { tone = "blue", anchor = "bottom", offset = { 0, -19 }, padding = { 6, 1, 6, 3 },
      label = { bind = "timeText", size = 16 } },
  })
end

local function week(number)
  local cells = { ui.each(DAYS, function(i) return cell((number - 1) * DAYS + i) end) }
  return ui.column { name = "_signItemGroups", gap = 0,
    components = { { "SignItemGroup", signItems = cells } },
    ui.row { gap = 10, padding = { 8, 0 },
      ui.heading { bind = "weekText", size = 22, color = "gold" },
      ui.column { grow = 1, ui.divider() },
    },
    ui.row(node.with({ gap = 0, justify = "between" }, cells)),
  }
end

local SWEEP = { states = { loop = { loop = true, length = 2.4,
  { path = ".", anchoredPosition = { { 0, { -220, 0 } }, { 0.8, { 220, 0 } } } } } } }

local claim = ui.buy_button { bind = "signSureButton", on = "OnClickSignSureBtn", min_width = 280,
  label = { name = "claimText", key = "Claim" }, components = { { "SignUIFlow", _selectable = "." } },
  ui.node { bind = "_image", anchor = "fill", inset = 10, clip = true,
    ui.node { anchor = "center", width = 40, height = 140, rot = -20, motion = SWEEP,
      look = looks.box { color = "#ffffff70", softness = 14 } },
  },
}

local claim_double = ui.stack { bind = "adBtn", components = { { "AdWaitingClaimButton" } },
  ui.video_button { bind = "ad", on = "OnClickAD", key = "SignClaimDouble", min_width = 300, ads.waiting {} },
  ui.free_button { bind = "claim", on = "OnClickAD", key = "SignClaimDouble", min_width = 300,
    active = false },
}

local detail = ui.stack(ui.pressable { bind = "descObj", on = "OnClickDescClose", plain = true,
  anchor = "fill",
  look = looks.box { color = ui.theme.dimmer }, active = false, components = { { "SignDayView" } },
  ui.column { width = 600, look = looks.bubble, padding = { 30, 26, 30, 34 }, gap = 14,
    ui.ribbon { label = { bind = "dayText" }, tone = "orange", min_width = 340 },
    ui.column { bind = "basketPreviewObj", court.preview(), ui.paragraph "SignBasketballInfo" },
    picture(170),
    ui.number { bind = "descText", size = 50 },
    ui.paragraph { bind = "doublePreviewObj", key = "SignDoubleInfo" },
    ui.small "TapToContinue",
  },
})

return ui.dialog { title = { bind = "titleText" }, icon = "🗓", tone = "teal", on_close = "OnClickClose",
  width = 740,
  padding = 14, gap = 10, over = { detail },
  logic = { "SignForm", _awardTypeSprites = { sprites.diamond, DOUBLE, "🏀", sprites.gold },
    normal = cell_look("#ffffff", "#f4f8ff", "#e3cfa6", 2),
    current = cell_look("#fffbd6", "#ffe27a", "#ff9d1c", 5),
    bigNormal = cell_look("#f3e6ff", "#d5b8ff", "#a678f0", 3),
    bigCurrent = cell_look("#ffeea0", "#ffb84a", "#ef4148", 5),
  },
  court.animation(),
  ui.column { gap = 16, padding = { 0, 0, 0, 8 }, ui.each(WEEKS, week) },
  ui.row { justify = "center", min_height = 96,
    claim, claim_double, ui.heading { bind = "claimedObj", key = "SignComeBack", color = "good" },
  },
}
