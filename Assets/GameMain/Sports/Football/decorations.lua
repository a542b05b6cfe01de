-- What the pitch gains between its stages, along the near touchline.

local arenas = require "Kit.sports.arenas"
local c = require "Kit.palette"
local fittings = require "Kit.sports.fittings"
local gear = require "GameMain.Sports.Football.gear"
local props = require "Kit.props"
local s = require "Kit.shapes"
local sport = require "GameMain.Sports.Football.sport"

local function training_kit()
  return { s.at({ 0, gear.BALL_RADIUS, 0 }, gear.ball(gear.BALL_RADIUS)),
    s.row(3, { -0.6, 0.8 }, { 0.8, 0.8 }, props.cone()) }
end

local function golden_ball()
  return arenas.monument { radius = 1.2, color = c.navy,
    statue = s.at({ 0, 0.8, 0 }, gear.ball(0.85, c.gold)) }
end

local tiers = {
  {
    { at = { 10.8, 9.2 }, training_kit() },
    { at = { 11.2, 1.2 }, facing = -90, props.bench() },
  },
  {
    { at = { 11, 4 }, facing = -90, arenas.shelter { color = c.red } },
    { at = { 11, 7.2 }, facing = -90, arenas.shelter { color = c.blue } },
  },
  {
    { at = { 11, 12.4 }, golden_ball() },
    { at = { -8.8, 11 }, facing = fittings.TO_CAMERA, props.banner { color = c.red } },
  },
  {
    { at = { 11.2, -9.6 }, facing = fittings.TO_CAMERA, fittings.trophy { color = c.red } },
    { at = { 11.8, -13 }, props.balloons() },
  },
}

return function(level) return sport:decoration(tiers, level) end
