-- The bonus cards: the face that an ItemUpgrade fills, and the back.

local node = require "Kit.ui.node"
local ui = require "Kit.ui"

local cards = {}

-- The colour of each quality.
cards.tones = { "teal", "purple", "orange" }

-- `size` is that of the picture; the other numbers are font sizes.
local LARGE = { width = 318, height = 424, radius = 30, edge = 10, size = 150, name = 30, effect = 24,
  level = 28 }
local SMALL = { width = 212, height = 330, radius = 24, edge = 7, size = 104, name = 24, effect = 20,
  level = 22 }

local function frame(tone_name, radius)
  local tone = ui.theme.tone(tone_name)
  return ui.looks.box { color = tone.top, bottom = tone.bottom, outline = 4, outlineColor = tone.edge,
    lip = 6, lipColor = tone.lip, radius = radius, shadow = 8 }
end

local function picture(measures)
  return ui.stack { height = measures.size + 8,
    ui.node { anchor = "center", size = measures.size * 1.8,
      components = { { "Sectors", count = 12, share = 0.5, rimAlpha = 0, colors = { "#ffffffc0" } } } },
    ui.node { anchor = "center", size = measures.size * 1.1,
      look = ui.looks.box { color = "#ffffffb0", radius = measures.size, softness = measures.size / 2 } },
    ui.icon { "help", bind = "icon", size = measures.size },
  }
end

local function level_and_bar(measures)
  local badge = measures.level * 1.8
  return ui.row { gap = 4,
    ui.stack { bind = "levelBg", look = ui.looks.disc "blue", min_width = badge, height = badge,
      padding = { 8, 0, 8, 6 }, ui.light { bind = "level", size = measures.level, outline = "blue" } },
    ui.bar { bind = "progress", height = measures.level + 8, label = { bind = "progressLv" } },
  }
end

-- One card's face, or with `small = true` one of which three fit side by side.
function cards.card(spec)
  local options = node.options(spec)
  local measures = node.take(options, "small") and SMALL or LARGE
  local frames = { ui.each(cards.tones, function(tone) return frame(tone, measures.radius) end) }
  local edge = measures.edge
  options = node.options(options, { width = measures.width, height = measures.height, gap = 0,
    padding = { edge + 2, edge, edge + 2, edge + 6 }, components = { { "ItemUpgrade", frames = frames } } })
  return ui.column(node.with(options, {
    ui.image { bind = "frame", sprite = frames[1], anchor = "fill" },
    ui.icon { "star", bind = "star", self = "center", width = measures.name * 3.3,
      height = measures.name * 1.1 },
    picture(measures),
    ui.light { bind = "curName", size = measures.name, height = measures.name * 1.6 },
    ui.column { grow = 1, gap = 2, padding = { 6, 4, 6, 6 },
      look = ui.looks.box { color = "#ffffff", bottom = "#fff6e0", radius = measures.radius - edge },
      ui.label { bind = "curTex", size = measures.effect, wrap = true, height = 0, grow = 1 },
      level_and_bar(measures),
    },
    ui.tag { bind = "newObj", key = "New", anchor = "top-right", offset = { 6, 6 }, rot = -10,
      motion = "pulse", active = false },
  }))
end

-- What a large card looks like before it has turned over.
function cards.back(spec)
  return ui.stack(node.with(node.options(spec, { width = LARGE.width, height = LARGE.height,
    look = frame("navy", LARGE.radius) }), {
    ui.node { anchor = "fill", inset = 22,
      look = ui.looks.box { color = "#ffffff10", outline = 5, outlineColor = "#ffd644", radius = 18 } },
    ui.icon { "star", size = 170 },
  }))
end

return cards
