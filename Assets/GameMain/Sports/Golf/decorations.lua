-- What the course gains between its stages, along its edges.

local c = require "Kit.palette"
local fittings = require "Kit.sports.fittings"
local gear = require "GameMain.Sports.Golf.gear"
local props = require "Kit.props"
local s = require "Kit.shapes"
local sport = require "GameMain.Sports.Golf.sport"

local function cart(color)
  local wheel = s.cylinder { pos = { 0.6, 0.26, 0.72 }, rot = { 0, 0, 90 }, radius = 0.26, height = 0.2,
    sides = 6,
    center = true, color = c.charcoal, bottom = true }
  local post = s.tube { points = { { 0.52, 0.6, 0.7 }, { 0.52, 1.8, 0.6 } }, radius = 0.04, sides = 3,
    color = c.slate }
  return { shadow = "hull",
    s.box { pos = { 0, 0.22, 0 }, size = { 1.2, 0.3, 2.2 }, color = c.white },
    s.box { pos = { 0, 0.5, 0.8 }, size = { 1.2, 0.35, 0.6 }, taper = 0.75, color = c.white },
    s.box { pos = { 0, 0.5, -0.2 }, size = { 1.1, 0.25, 0.6 }, color = color },
    s.box { pos = { 0, 0.5, -0.52 }, size = { 1.1, 0.7, 0.14 }, color = color },
    s.mirror_x(s.mirror_z { wheel, post }),
    s.box { pos = { 0, 1.8, 0 }, size = { 1.3, 0.12, 1.6 }, taper = 0.85, color = color },
    s.at({ 0, 0.5, -0.95 }, gear.bag(c.gold)) }
end

local function teed_ball()
  return { shadow = "hull",
    s.lathe { sides = 6, color = c.red, profile = { { 0.1, 0 }, { 0.14, 1.1 }, { 0.45, 1.6 } } },
    s.at({ 0, 2.3, 0 }, gear.ball(0.85, 10)) }
end

local tiers = {
  {
    { at = { 8.2, -11.2 }, s.row(2, { -0.4, 0 }, { 0.4, 0 },
      function(i) return gear.bag(c.festive[i + 1]) end) },
    { at = { 7.4, 12.1 }, facing = 180, props.bench() },
  },
  {
    { at = { 11, 12 }, facing = 90, cart(c.red) },
    { at = { 0, 12.1 }, props.flower_bed { size = { 3, 0.8 } } },
  },
  {
    { at = { -9.6, 11.6 }, teed_ball() },
    { at = { 4.6, 10.9 }, facing = -70, cart(c.blue) },
  },
  {
    { at = { -2.4, -10.6 }, facing = fittings.TO_CAMERA, fittings.trophy { color = c.darkLeaf } },
    { at = { 8.4, -12.7 }, props.balloons() },
  },
}

return function(level) return sport:decoration(tiers, level) end
