-- Bows, arrows and targets.

local c = require "Kit.palette"
local fittings = require "Kit.sports.fittings"
local s = require "Kit.shapes"

local gear = {}

-- Its grip is at the origin, and it shoots along +z. `paint` is { color = } or { slot = }.
function gear.bow(paint)
  local tip, back = 0.72, -0.26
  return {
    s.tube { radius = 0.05, sides = 3, color = paint.color, slot = paint.slot, points = {
      { 0, -tip, back }, { 0, -0.4, -0.02 }, { 0, 0, 0.05 }, { 0, 0.4, -0.02 }, { 0, tip, back } } },
    s.tube { radius = 0.012, sides = 3, color = c.white, points = { { 0, -tip, back }, { 0, tip, back } } },
  }
end

-- Its point is at the origin and looks along +z. Far thicker than a real one, or nobody would see it fly.
function gear.arrow(color, shaft)
  local feathers = s.sheet { color = color, points = {
    { 0, 0, -0.62 }, { 0.13, 0, -0.82 }, { 0.13, 0, -1.02 }, { -0.13, 0, -1.02 }, { -0.13, 0, -0.82 } } }
  return { shadow = false,
    s.tube { points = { { 0, 0, -0.95 }, { 0, 0, -0.1 } }, radius = 0.032, sides = 3,
      color = shaft or c.cream },
    s.cone { pos = { 0, 0, -0.18 }, rot = { 90, 0, 0 }, radius = 0.075, height = 0.2, sides = 3,
      color = c.slate },
    feathers, { rot = { 0, 0, 90 }, feathers },
  }
end

local RINGS = { c.white, c.blue, c.red, c.yellow }

-- The rings of a target on a wall at z = 0, with the gold at the origin.
function gear.face(radius, sides)
  return s.times(#RINGS, function(i)
    return fittings.roundel(radius * (1 - (i - 1) / #RINGS), RINGS[i], i * 0.012, sides)
  end)
end

-- A round boss with its face on z = 0.
function gear.boss(radius, color)
  return {
    s.cylinder { pos = { 0, 0, -0.3 }, rot = { 90, 0, 0 }, radius = radius, height = 0.3, sides = 12,
      color = color },
    gear.face(radius * 0.9),
  }
end

function gear.bale()
  return s.box { size = { 1.5, 0.7, 0.85 }, taper = 0.93, color = c.mix(c.gold, c.sand),
    top = c.tint(c.yellow, 0.3) }
end

return gear
