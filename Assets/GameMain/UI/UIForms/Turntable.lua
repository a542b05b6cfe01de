-- The prize wheel. Its first sector is on top, and the others follow clockwise.

local ads = require "Kit.ads"
local celebrations = require "Kit.celebrations"
local chests = require "Kit.chests"
local ui = require "Kit.ui"

local SIZE, RIM, LAMPS = 540, 38, 18
local COLORS = { "#ff6b7d", "#a878ff", "#35d0c4", "#5fd36b", "#ffb62e", "#4fb8ff" }
local RED, GOLD = ui.theme.tones.red, ui.theme.tones.orange

-- By the Icon column of the Turntable table.
local PRIZES = { ui.sprites.gold, ui.sprites.diamond, chests.gold, ui.sprites.gold_pile,
  ui.sprites.diamond_pile, "💰" }
-- By the Type column.
local KINDS = { ui.sprites.gold, ui.sprites.diamond, "🃏" }

-- Its children stand upright on the line from the hub to the top, and it turns them into place.
local function spoke(degrees, ...) return ui.node { anchor = "center", rot = -degrees, ... } end

local function sector(i)
  local degrees = 360 * (i - 1) / #COLORS
  return ui.node { anchor = "center",
    spoke(degrees + 180 / #COLORS, ui.node { look = ui.looks.box { color = "#fffaf0" }, anchor = "center",
      pivot = { 0.5, 0 }, width = 6, height = SIZE / 2 }),
    spoke(degrees,
      ui.light { bind = "rewardNumber", size = 32, anchor = "center", offset = { 0, 222 }, max_width = 190 },
      ui.icon { "gold", bind = "rewardIma", size = 100, anchor = "center", offset = { 0, 144 } }),
  }
end

-- Every other lamp.
local function lamps(name, first, style)
  return ui.node { name = name, anchor = "center", alpha = 1, ui.each(LAMPS // 2, function(i)
    return spoke(360 * (2 * i + first) / LAMPS,
      ui.node { look = ui.sprites.round(style), size = 22, anchor = "center",
        offset = { 0, (SIZE + RIM) / 2 } })
  end) }
end

local UNLIT = { color = GOLD.lip }
local LIT = { color = "#ffffff", bottom = "#fff3a0", shadow = 10, shadowColor = "#fff3a0" }

-- The two sets of lamps take turns, or flash together; the pointer is knocked aside by `knock` degrees.
local function blinking(seconds, together, knock)
  local function flash(first)
    return { { 0, first }, { seconds / 2, 1 - first }, { seconds, first }, ease = "step" }
  end
  return { loop = true,
    { path = "Odd", alpha = flash(1) },
    { path = "Even", alpha = flash(together and 1 or 0) },
    { path = "Pointer", rot = { { 0, { 0, 0, 0 } }, { seconds / 3, { 0, 0, knock } },
      { seconds, { 0, 0, 0 } } } },
    { path = "Win", active = { { 0, together } } },
  }
end

local TRIM = { default = "idle",
  states = { idle = blinking(1.2, false, 0), spin = blinking(0.16, false, 16),
    win = blinking(0.25, true, 0) } }

local POINTER = {
  { ui.sprites.polygon({ -26, 22, 26, 22, 0, -44 },
    { color = GOLD.top, bottom = GOLD.bottom, outline = 5, outlineColor = GOLD.edge }) },
  { ui.looks.disc "orange", size = 62, at = { 0, 22 } },
  { ui.sprites.round { color = RED.top, bottom = RED.bottom }, size = 24, at = { 0, 25 } },
}

local wheel = ui.stack { height = SIZE + 2 * RIM + 36, padding = { 0, 36, 0, 0 },
  ui.node { size = SIZE + 2 * RIM + 6, look = ui.sprites.round { color = RED.top, bottom = RED.lip,
    outline = 5, outlineColor = RED.edge, shadow = 16 } },
  ui.node { size = SIZE + 10, look = ui.sprites.round { color = GOLD.top, bottom = GOLD.bottom } },
  ui.sectors { bind = "turn", size = SIZE, count = #COLORS, colors = COLORS, ui.each(#COLORS, sector) },
  ui.stack { size = 116, look = ui.looks.disc "white", padding = { 0, 0, 0, 6 },
    ui.icon { "star", size = 76 } },
  ui.node { bind = "trim", size = SIZE, motion = TRIM,
    lamps("Sockets", 0, UNLIT), lamps("Sockets", 1, UNLIT), lamps("Even", 0, LIT), lamps("Odd", 1, LIT),
    ui.icon { sprite = POINTER, name = "Pointer", size = 92, anchor = "top", pivot = { 0.5, 0.72 },
      offset = { 0, 40 } },
    celebrations.stars { name = "Win", offset = { 0, 170 }, active = false,
      effect = { speed = { 400, 900 } } },
  },
}

return ui.dialog { logic = { "TurntableForm", spr = PRIZES, money = KINDS }, title = "WheelTitle", icon = "🎡",
  tone = "pink", width = 720, on_close = "BtnClose", gap = 14,
  wheel,
  ui.heading { bind = "m_LeftCounter", size = 28 },
  ui.stack { min_height = 104,
    ui.stack { bind = "m_BtnWatch",
      ads.button { on = "BtnWatch", icon = false, min_width = 360, ads.video_mark(),
        ui.light { key = "WheelSpin", size = 34, outline = "video" } },
    },
    ui.panel_row { bind = "m_CantSpin", padding = { 28, 18 }, active = false,
      ui.icon { "⏰", size = 52 },
      ui.body "WheelComeBack",
      ui.number { bind = "reloadTime", min_width = 170 },
    },
  },
}
