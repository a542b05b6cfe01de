-- Icons by name, and the makings of more. They are drawn in a square from -50 to 50, Y up; engine/ui/sprite.h
-- lists the kinds of sprite. Wherever a widget wants an icon, one of these names, an emoji or a sprite will
-- do.

local theme = require "Kit.ui.theme"

local sprites = {}

-- Numbers in pairs, x then y.
function sprites.polygon(numbers, ink)
  local points = {}
  for i = 1, #numbers, 2 do points[#points + 1] = { numbers[i], numbers[i + 1] } end
  return { points = points, ink = ink }
end

function sprites.star_shape(ink, tips, inner)
  local numbers, corners = {}, 2 * (tips or 5)
  for i = 0, corners - 1 do
    local angle, radius = 2 * math.pi * i / corners, i % 2 == 0 and 46 or inner or 24
    table.insert(numbers, radius * math.sin(angle))
    table.insert(numbers, radius * math.cos(angle))
  end
  return sprites.polygon(numbers, ink)
end

-- A disc, or a pill where it is not square.
function sprites.round(style)
  style.radius = 1000
  return { box = style }
end

function sprites.get(icon)
  if type(icon) ~= "string" or not icon:match "^[%a_]+$" then return icon end
  return type(sprites[icon]) ~= "function" and sprites[icon] or error("there is no icon '" .. icon .. "'")
end

-- An icon with a smaller one on its lower right.
function sprites.badged(icon, badge)
  return { { sprites.get(icon), size = 88, at = { -4, 4 } },
    { sprites.get(badge), size = 52, at = { 25, -25 } } }
end

local function ink(tone_name, outline)
  local tone = theme.tone(tone_name)
  return { color = tone.top, bottom = tone.bottom, outline = outline or 5, outlineColor = tone.edge }
end

local polygon, round = sprites.polygon, sprites.round
local sparkle = sprites.star_shape({}, 4, 11)

sprites.sparkle = sparkle
sprites.star = sprites.star_shape(ink "orange")
sprites.star_off = sprites.star_shape(ink "grey")

sprites.gold = {
  { round { color = "#fff27a", bottom = "#ffb514", outline = 5, outlineColor = "#8f4a06", lip = 7,
    lipColor = "#e07f0a" }, size = 96 },
  { round { color = "#f09a0c", bottom = "#ffc52e", outline = 2.5, outlineColor = "#dd8208" }, size = 62,
    at = { 0, 3 } },
  { sprites.star_shape { color = "#fffbd0", bottom = "#ffe45c", outline = 4, outlineColor = "#d27704",
    lip = 3 }, size = 50, at = { 0, 3 } },
  { sparkle, size = 30, at = { -27, 29 } },
}

sprites.diamond = {
  { polygon({ -25, 36, 25, 36, 45, 11, 0, -42, -45, 11 },
    { color = "#35c2ff", outline = 5, outlineColor = "#10448f" }) },
  { polygon({ -25, 36, -18, 11, -45, 11 }, { color = "#b6f2ff", bottom = "#7fe0ff" }) },
  { polygon({ -25, 36, 0, 36, -18, 11 }, { color = "#6fdcff" }) },
  { polygon({ 0, 36, 18, 11, -18, 11 }, { color = "#eafdff", bottom = "#a9eeff" }) },
  { polygon({ 0, 36, 25, 36, 18, 11 }, { color = "#58d0ff" }) },
  { polygon({ 25, 36, 45, 11, 18, 11 }, { color = "#8fe5ff", bottom = "#4cc6ff" }) },
  { polygon({ -45, 11, -18, 11, 0, -42 }, { color = "#38bbfb", bottom = "#1f97ee" }) },
  { polygon({ -18, 11, 18, 11, 0, -42 }, { color = "#72dcff", bottom = "#35b4fa" }) },
  { polygon({ 18, 11, 45, 11, 0, -42 }, { color = "#1c92ea", bottom = "#1468cf" }) },
  { sparkle, size = 34, at = { -24, 29 } },
}

-- Three rows that narrow towards the top, for a large reward.
function sprites.pile(icon)
  local pile = {}
  for _, at in ipairs { { 0, 21 }, { -15, 2 }, { 15, 2 }, { -27, -19 }, { 27, -19 }, { 0, -24 } } do
    table.insert(pile, { sprites.get(icon), at = at, size = 46 })
  end
  return pile
end

sprites.gold_pile = sprites.pile "gold"
sprites.diamond_pile = sprites.pile "diamond"

-- Thick strokes, each { x1, y1, x2, y2 }, with one outline round them all.
function sprites.strokes(lines, color, edge)
  local layers = {}
  local passes = { { color = edge or theme.night, width = 32 }, { color = color or theme.white, width = 20 } }
  for _, pass in ipairs(passes) do
    for _, line in ipairs(lines) do
      local dx, dy = line[3] - line[1], line[4] - line[2]
      table.insert(layers, { round { color = pass.color }, at = { line[1] + dx / 2, line[2] + dy / 2 },
        size = { math.sqrt(dx * dx + dy * dy) + pass.width, pass.width }, rot = math.deg(math.atan(dy, dx)) })
    end
  end
  return layers
end

local strokes, tones = sprites.strokes, theme.tones

sprites.close = strokes({ { -25, -25, 25, 25 }, { -25, 25, 25, -25 } }, theme.white, tones.red.edge)
sprites.plus = strokes({ { -30, 0, 30, 0 }, { 0, -30, 0, 30 } }, theme.white, tones.green.edge)
sprites.check = strokes({ { -32, 0, -10, -24 }, { -10, -24, 32, 26 } }, tones.green.top, tones.green.edge)
sprites.right = strokes({ { -14, 30, 16, 0 }, { 16, 0, -14, -30 } }, theme.white, tones.blue.edge)
sprites.left = { { sprites.right, rot = 180 } }
sprites.down = { { sprites.right, rot = -90 } }
sprites.help = { text = "?", ink = { outline = 8, outlineColor = tones.blue.edge } }

local function arrow(tone_name)
  return polygon({ 0, 44, 40, -2, 19, -2, 19, -40, -19, -40, -19, -2, -40, -2 }, ink(tone_name))
end

sprites.up = arrow "green"
sprites.next = { { arrow "orange", rot = -90 } }

sprites.video = {
  { { box = { color = "#ffffff", bottom = "#e9e0ff", outline = 6, outlineColor = tones.purple.edge,
    radius = 24 } }, size = { 98, 78 } },
  { polygon({ -10, 15, 16, 0, -10, -15 }, { color = tones.purple.bottom, outline = 4,
    outlineColor = tones.purple.bottom }) },
}

local function locker_door(x, tone_name)
  local tone = theme.tone(tone_name)
  local slot = round { color = tone.edge }
  return { {
    { { box = { color = tone.top, bottom = tone.bottom, outline = 4, outlineColor = tone.edge, radius = 8 } },
      size = { 46, 92 } },
    { slot, size = { 22, 4 }, at = { 0, 30 } },
    { slot, size = { 22, 4 }, at = { 0, 21 } },
    { round { color = theme.white }, size = { 6, 16 }, at = { 11, -8 } },
  }, at = { x, 0 } }
end

sprites.locker = { locker_door(-21, "blue"), locker_door(21, "teal") }

local function switch(tone_name, knob_x)
  local tone = theme.tone(tone_name)
  return { size = { 132, 72 },
    { round { color = tone.bottom, bottom = tone.top, outline = 3, outlineColor = tone.edge } },
    { round { color = "#ffffff", outline = 3, outlineColor = tone.edge, lip = 5, lipColor = "#d5deee" },
      size = 60, at = { knob_x, 0 } },
  }
end

sprites.switch_on = switch("green", 30)
sprites.switch_off = switch("grey", -30)

return sprites
