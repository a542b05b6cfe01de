-- What the pool gains between its stages, on the terrace behind it and beside it.

local c = require "Kit.palette"
local fittings = require "Kit.sports.fittings"
local props = require "Kit.props"
local s = require "Kit.shapes"
local scenery = require "Kit.terrain.scenery"
local sport = require "GameMain.Sports.Swimming.sport"

local pool = sport.pool

local function on_deck(x, z) return { x, pool.deckHeight, z } end

local function swim_ring(color)
  return s.torus { radius = 0.42, tubeRadius = 0.16, sides = 8, tubeSides = 4, color = color,
    stripe = c.white }
end

local function lifeguard_chair()
  return { shadow = "hull",
    s.mirror_x(s.tube { points = { { 0.5, 0, 0.55 }, { 0.3, 1.7, 0 }, { 0.5, 0, -0.55 } }, radius = 0.06,
      sides = 3,
      color = c.white }),
    s.box { pos = { 0, 1.65, 0 }, size = { 0.8, 0.12, 0.7 }, color = c.red },
    s.box { pos = { 0, 1.65, -0.35 }, size = { 0.8, 0.75, 0.1 }, color = c.red },
    { pos = { 0, 0.95, 0.42 }, rot = { 72, 0, 0 }, bottom = true, swim_ring(c.red) } }
end

-- A tube that winds round a mast, and ends over the water along +z.
local function slide()
  local TOP, TURNS, POINTS = 3.8, 1.25, 12
  local points = s.times(POINTS, function(i)
    local down = (i - 1) / (POINTS - 1)
    local angle = (1 - down) * TURNS * 2 * math.pi
    return { math.cos(angle), TOP - down * (TOP - 0.9), -math.sin(angle) }
  end)
  table.insert(points, { 0.9, 0.4, 2.4 })
  return { s.tube { points = points, radius = 0.38, sides = 5, color = c.orange, stripe = c.yellow,
    bottom = true,
      shadow = false },
    s.cylinder { radius = 0.3, height = TOP + 1, sides = 5, color = c.white },
    s.cone { pos = { 0, TOP + 0.8, 0 }, radius = 1.1, height = 0.8, sides = 8, color = c.red,
      stripe = c.white } }
end

local tiers = {
  {
    { at = on_deck(-7.2, 4.6), facing = 90, lifeguard_chair() },
    { at = on_deck(2.6, 9.5), s.at({ 0, 0.16, 0 }, swim_ring(c.red)),
      s.at({ 0.2, 0.46, 0 }, swim_ring(c.blue)),
      s.at({ 1.3, 0.16, 0 }, swim_ring(c.gold)) },
  },
  {
    { at = on_deck(-2.4, 9.5), s.row(2, { -2, 0 }, { 2, 0 }, props.lounger { color = c.coral }, 90) },
    { at = on_deck(-7.6, 8.8), props.parasol { color = c.coral } },
    { at = { -2.6, pool.deckHeight + pool.surface, -4 }, facing = 70, { scale = 2, scenery.duck(c.yellow) } },
  },
  {
    { at = on_deck(-7.7, -5.2), facing = 90, slide() },
  },
  {
    { at = on_deck(6.4, 9.6), facing = fittings.TO_CAMERA, fittings.trophy { color = c.teal } },
    { at = on_deck(9, 9.7), props.balloons() },
  },
}

return function(level) return sport:decoration(tiers, level) end
