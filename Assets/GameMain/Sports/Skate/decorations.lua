-- What the rink gains between its stages, in the snow round it.

local c = require "Kit.palette"
local fittings = require "Kit.sports.fittings"
local props = require "Kit.props"
local s = require "Kit.shapes"
local sport = require "GameMain.Sports.Skate.sport"

local NEAR_EDGE = 10.1

local function eyes(y, z)
  return s.mirror_x(s.panel { pos = { 0.12, y, z }, size = { 0.08, 0.1 }, color = c.black })
end

local function ball(y, radius, color)
  return s.sphere { pos = { 0, y, 0 }, radius = radius, sides = 7, rings = 4, smooth = true, color = color }
end

local function beak(y, z, length)
  return s.cone { pos = { 0, y, z }, rot = { 90, 0, 0 }, radius = 0.09, height = length, sides = 3,
    color = c.orange }
end

local function snowman()
  return { shadow = "hull", ball(0.5, 0.65, c.white), ball(1.35, 0.42, c.white), eyes(1.42, 0.39),
    beak(1.33, 0.35, 0.4),
    s.cylinder { pos = { 0, 0.98, 0 }, radius = 0.42, height = 0.16, sides = 7, color = c.red },
    s.lathe { sides = 6, color = c.charcoal,
      profile = { { 0.45, 1.66 }, { 0.26, 1.72 }, { 0.28, 2.1 }, { 0, 2.1 } } } }
end

local function penguin()
  return { shadow = "hull", ball(0.6, { 0.4, 0.65, 0.36 }, c.charcoal),
    s.at({ 0, 0.14 }, ball(0.58, { 0.3, 0.52, 0.28 }, c.white)), eyes(0.88, 0.36), beak(0.8, 0.33, 0.25) }
end

-- A boot on its blade, 2 m long, with its toe towards +x.
local function giant_skate()
  return { shadow = "hull",
    s.box { size = { 2.2, 0.35, 0.9 }, color = c.purple, top = c.ice },
    s.cutout { pos = { 0, 0.35, 0 }, depth = 0.08, color = c.gold,
      outline = { { -1, 0 }, { 0.8, 0 }, { 1.1, 0.3 }, { -0.8, 0.3 } } },
    s.cutout { pos = { 0, 0.65, 0 }, depth = 0.55, color = c.pink,
      outline = { { -0.8, 0 }, { 0.9, 0 }, { 0.85, 0.35 },
      { 0.1, 0.65 }, { 0, 1.45 }, { -0.8, 1.45 }, { -0.7, 0.7 } } },
    s.row(3, { -0.1, 1.35, 0 }, { -0.15, 1.85, 0 }, s.box { size = { 0.4, 0.08, 0.6 }, color = c.white }) }
end

local tiers = {
  {
    { at = { -8.6, NEAR_EDGE }, facing = fittings.TO_CAMERA, snowman() },
    { at = { 3.6, NEAR_EDGE }, facing = 180, props.bench { color = c.red } },
  },
  {
    { at = { -5.4, NEAR_EDGE }, s.at({ 0, 0 }, penguin(), 60), s.at({ 0.9, 0.1 }, penguin(), 30, 0.7) },
    { at = { 9.9, -10.2 }, props.lamp() },
  },
  {
    { at = { 6.2, NEAR_EDGE }, giant_skate() },
  },
  {
    { at = { 1, NEAR_EDGE }, facing = fittings.TO_CAMERA, fittings.trophy { color = c.blue } },
    { at = { 8.2, -10.3 }, props.balloons() },
  },
}

return function(level) return sport:decoration(tiers, level) end
