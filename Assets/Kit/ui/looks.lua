-- The boxes that widgets wear, as sprites that stretch. Any widget takes one as its `look`, and code may swap
-- one for another.

local theme = require "Kit.ui.theme"

local looks = {}

local ROUND = 1000

-- Any style of your own; engine/ui/painting/styles.h lists the fields.
function looks.box(style) return { box = style } end

-- Buttons of one tone and radius are many, so they share one table.
local raised = {}

function looks.button(tone_name, radius)
  local tone, id = theme.tone(tone_name), tone_name .. (radius or "")
  raised[id] = raised[id] or looks.box {
    color = tone.top, bottom = tone.bottom, outline = 3, outlineColor = tone.edge, lip = 8,
    lipColor = tone.lip, radius = radius or 26, shine = 0.3, shadow = 8,
  }
  return raised[id]
end

function looks.disc(tone_name) return looks.button(tone_name, ROUND) end

-- A large surface. `radius` may be { upper, lower }.
function looks.frame(tone_name, radius)
  local tone = theme.tone(tone_name)
  return looks.box {
    color = tone.top, bottom = tone.bottom, outline = 4, outlineColor = tone.edge, lip = 8,
    lipColor = tone.lip, radius = radius or 44, shadow = 22,
  }
end

-- Flat and coloured: the filled part of a bar, a tag, a tile behind an icon.
function looks.tile(tone_name, radius)
  local tone = theme.tone(tone_name)
  return looks.box { color = tone.top, bottom = tone.bottom, radius = radius or 22, shine = 0.22 }
end

function looks.pill(tone_name) return looks.tile(tone_name, ROUND) end

-- A card that stands out from its neighbours: chosen, ready, today's.
function looks.marked(tone_name)
  local tone = theme.tone(tone_name)
  return looks.box { color = "#ffffff", bottom = "#fff6d6", outline = 5, outlineColor = tone.bottom,
    radius = 26, shadow = 8, shadowColor = tone.bottom .. "70" }
end

function looks.glow(color) return looks.box { color = color, radius = ROUND, softness = 120 } end

looks.paper = looks.box { color = "#fffaf0", bottom = "#ffefd0", radius = 32 }
looks.card = looks.box {
  color = "#ffffff", outline = 2, outlineColor = "#e3cfa6", lip = 5, lipColor = "#f1e3c4", radius = 26,
}
looks.well = looks.box { color = "#ecdab4", bottom = "#f4e6c8", radius = 24 }
looks.field = looks.box { color = "#f1f5fc", bottom = "#ffffff", outline = 3, outlineColor = "#9db4dc",
  radius = 22 }
looks.bubble = looks.box {
  color = "#ffffff", outline = 4, outlineColor = theme.ink, lip = 6, lipColor = "#dbe6f7", radius = 34,
  shadow = 14,
}
-- Dark and translucent, for white text over the venue or over a frame.
looks.glass = looks.box { color = "#14224ab8", radius = 30 }
looks.track = looks.box { color = "#22335f", bottom = "#3a5088", outline = 2, outlineColor = theme.night,
  radius = ROUND }
-- What shows where the venue is not drawn.
looks.sky = looks.box { color = "#3d9bf0", bottom = "#b5ecff" }
-- For the rectangle between four plain dimmers: it rounds the corners of the gap that they leave.
looks.hole = looks.box { color = theme.dimmer, radius = 36, softness = 10, hollow = true }

return looks
