-- The teams' logos, the badges of their ranks, and the icons of their cups.

local sprites = require "Kit.ui.sprites"
local theme = require "Kit.ui.theme"

local crests = {}

local polygon = sprites.polygon

local function ink(tone_name, outline)
  local tone = theme.tone(tone_name)
  return { color = tone.top, bottom = tone.bottom, outline = outline, outlineColor = tone.edge }
end

local function regular(corners)
  local numbers = {}
  for i = 1, corners do
    table.insert(numbers, 46 * math.sin(2 * math.pi * i / corners))
    table.insert(numbers, 46 * math.cos(2 * math.pi * i / corners))
  end
  return numbers
end

local SHIELD = { -41, 36, -20, 39, 0, 47, 20, 39, 41, 36, 41, -4, 36, -20, 22, -36, 0, -47, -22, -36,
  -36, -20, -41, -4 }
local BANNER = { -48, 8, 48, 8, 41, -1, 48, -10, -48, -10, -41, -1 }

-- The font's has a racket before it.
crests.tennis_ball = {
  { sprites.round { color = "#f2ff6a", bottom = "#bfe02c", outline = 5, outlineColor = "#5d7a12" } },
  { { text = ")(", ink = { color = theme.white, outline = 3, outlineColor = theme.white } }, size = 72,
    rot = 30 },
}

-- In the order of the teams' Index. Each sport has a shape of its own, and eight mascots with their colours.
local SPORTS = {
  { ball = "🏀", shape = regular(32),
    { "🐻", "blue" }, { "🐰", "pink" }, { "🐸", "orange" }, { "🐵", "green" },
    { "🐯", "navy" }, { "🦅", "teal" }, { "🦁", "red" }, { "🐲", "purple" } },
  { ball = "⚽", shape = SHIELD,
    { "🐶", "green" }, { "🐷", "blue" }, { "🐼", "red" }, { "🐔", "teal" },
    { "🐺", "purple" }, { "🦈", "orange" }, { "🦏", "pink" }, { "🦖", "navy" } },
  { ball = crests.tennis_ball, shape = regular(6),
    { "🐱", "purple" }, { "🐧", "teal" }, { "🐨", "green" }, { "🐝", "blue" },
    { "🦊", "navy" }, { "🦉", "orange" }, { "🦄", "pink" }, { "🦚", "red" } },
}

-- The later logos, which need a rank, have a golden rim, and the last a burst behind that.
local FIRST_GILDED, FIRST_RADIANT = 5, 7

local function logo(sport, position)
  local mascot, tone_name = table.unpack(sport[position])
  local tone = theme.tone(tone_name)
  local rim = ink(position >= FIRST_GILDED and "orange" or "white", 3)
  rim.outlineColor = tone.edge
  local layers = {
    { polygon(sport.shape, rim), size = 94 },
    { polygon(sport.shape, ink(tone_name, 2)), size = 78 },
    { sprites.star_shape({ color = "#ffffff48" }, 12, 28), size = 68, at = { 0, 3 } },
    { mascot, size = 58, at = { 0, 7 } },
    { polygon(BANNER, { color = tone.bottom, bottom = tone.lip, outline = 3, outlineColor = tone.edge }),
      size = 88, at = { 0, -29 } },
    { sprites.star_shape {}, size = 13, at = { -23, -30 } },
    { sprites.star_shape {}, size = 13, at = { 23, -30 } },
    { sprites.round { color = tone.edge }, size = 29, at = { 0, -31 } },
    { sport.ball, size = 25, at = { 0, -31 } },
  }
  if position >= FIRST_RADIANT then
    table.insert(layers, 1, { sprites.star_shape(ink("orange", 2), 16, 38), size = 110 })
  end
  return layers
end

crests.logos, crests.cups = {}, {}
for _, sport in ipairs(SPORTS) do
  for position = 1, #sport do table.insert(crests.logos, logo(sport, position)) end
  table.insert(crests.cups, sprites.badged("🏆", sport.ball))
end

local METALS = {
  { light = "#f5b98a", dark = "#c9743c", edge = "#6e3616", ribbon = "green" },
  { light = "#ffffff", dark = "#a9bad4", edge = "#45557a", ribbon = "blue" },
  { light = "#fff27a", dark = "#ffab14", edge = "#8f4a06", ribbon = "red" },
}
local TAIL = { -13, 30, 13, 30, 13, -30, 0, -19, -13, -30 }

-- A rosette of bronze, silver or gold, with as many chevrons as the rank.
local function rank_badge(rank)
  local metal = METALS[rank]
  local tail = polygon(TAIL, ink(metal.ribbon, 3))
  local badge = {
    { tail, at = { -17, -17 }, rot = -20 },
    { tail, at = { 17, -17 }, rot = 20 },
    { sprites.star_shape({ color = metal.light, bottom = metal.dark, outline = 4, outlineColor = metal.edge },
      12, 39), size = 80, at = { 0, 10 } },
    { sprites.round { color = metal.dark, bottom = metal.light, outline = 2, outlineColor = metal.edge },
      size = 52, at = { 0, 10 } },
  }
  for i = 1, rank do
    for _, side in ipairs { -1, 1 } do
      table.insert(badge, { sprites.round { color = metal.edge }, size = { 20, 6 }, rot = -32 * side,
        at = { 6 * side, 10 + 10 * (i - (rank + 1) / 2) } })
    end
  end
  return badge
end

crests.ranks = {}
for rank = 1, #METALS do crests.ranks[rank] = rank_badge(rank) end

return crests
