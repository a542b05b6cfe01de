-- What the gym gains between its stages, along its near sides.

local c = require "Kit.palette"
local fittings = require "Kit.sports.fittings"
local props = require "Kit.props"
local s = require "Kit.shapes"
local sport = require "GameMain.Sports.Boxing.sport"

local function barbell(color)
  local plate = s.cylinder { pos = { 0.75, 0.36, 0 }, rot = { 0, 0, 90 }, radius = 0.36, height = 0.18, center = true,
    sides = 8, color = color, bottom = true }
  return { shadow = "hull", s.mirror_x(plate),
    s.tube { points = { { -1, 0.36, 0 }, { 1, 0.36, 0 } }, radius = 0.04, sides = 4, color = c.silver } }
end

local function speed_ball()
  return { shadow = "hull",
    s.cylinder { radius = 0.4, topRadius = 0.3, height = 0.18, sides = 8, color = c.charcoal },
    s.cylinder { radius = 0.04, height = 1.3, sides = 4, color = c.silver },
    s.sphere { pos = { 0, 1.5, 0 }, radius = { 0.24, 0.3, 0.24 }, sides = 6, rings = 4, smooth = true, color = c.red } }
end

local function judges_table()
  return { shadow = "hull",
    s.box { size = { 2.4, 0.8, 0.7 }, color = c.navy, top = c.white },
    s.dome { pos = { 0.7, 0.8, 0 }, radius = 0.27, sides = 8, rings = 2, color = c.gold },
    s.box { pos = { -0.5, 0.8, 0 }, size = { 0.6, 0.4, 0.25 }, taper = { 1, 0.2 }, color = c.red } }
end

local tiers = {
  { { at = { -2.8, 9.4 }, barbell(c.charcoal) }, { at = { 9.4, 1.7 }, speed_ball() } },
  { { at = { 5.4, 9.4 }, judges_table() }, { at = { 9.4, -2.2 }, facing = 90, barbell(c.red) } },
  { { at = { 9.4, 5.6 }, facing = -90, props.bench { color = c.red } }, { at = { -7.2, 9.5 }, props.flag { color = c.red } } },
  {
    { at = { 8.9, -6.6 }, facing = fittings.TO_CAMERA, fittings.trophy { color = c.maroon } },
    { at = { 9.4, 9.4 }, props.balloons { colors = { c.red, c.gold, c.blue } } },
  },
}

return function(level) return sport:decoration(tiers, level) end
