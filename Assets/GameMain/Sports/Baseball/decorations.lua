-- What the field gains between its stages, beyond the outfield wall and along the third-base line.

local arenas = require "Kit.sports.arenas"
local c = require "Kit.palette"
local fittings = require "Kit.sports.fittings"
local gear = require "GameMain.Sports.Baseball.gear"
local props = require "Kit.props"
local s = require "Kit.shapes"
local sport = require "GameMain.Sports.Baseball.sport"

local function bat_rack()
  return { shadow = "hull",
    s.box { size = { 1.7, 0.45, 0.5 }, color = c.darkWood },
    s.row(4, { -0.6, 0.4, 0 }, { 0.6, 0.4, 0 }, function(i)
      return { rot = { -96, 0, 0 }, gear.bat(s.cycle({ c.lightWood, c.red, c.silver }, i)) }
    end),
  }
end

local function hot_dog()
  local function roll(y, z, length, radius, color)
    return s.sphere { pos = { 0, y, z }, radius = { length, radius, radius }, sides = 6, rings = 4,
      smooth = true,
      color = color }
  end
  return { s.mirror_z(roll(0.3, 0.26, 0.95, 0.32, c.lightWood)), roll(0.56, 0, 1.3, 0.26, c.red),
    s.tube { radius = 0.05, sides = 3, color = c.yellow,
      points = s.times(6, function(i) return { i * 0.24 - 0.84, 0.8, i % 2 * 0.16 - 0.08 } end) } }
end

local function big_ball()
  return arenas.monument { radius = 1.5, color = c.navy, statue = s.at({ 0, 0.85, 0 }, gear.ball(0.95)) }
end

local tiers = {
  {
    { at = { -8.7, 6.2 }, facing = 90, bat_rack() },
    { at = { 1.5, 11.4 }, facing = 20, props.picnic_table() },
    { at = { 8.9, 2.6 }, facing = -110, props.bench() },
  },
  {
    { at = { 7.4, 7.2 }, facing = fittings.TO_CAMERA, arenas.stall { color = c.blue, emblem = hot_dog() } },
    { at = { -3.6, 12.2 }, props.flower_bed { size = { 3.4, 1 } } },
  },
  {
    { at = { 4.8, 11.2 }, big_ball() },
    { at = { -7.4, 12.4 }, facing = fittings.TO_CAMERA, props.banner { color = c.blue } },
  },
  {
    { at = { 8.6, 11.8 }, facing = fittings.TO_CAMERA, fittings.trophy { color = c.navy } },
    { at = { 9.4, 4.9 }, props.balloons() },
  },
}

return function(level) return sport:decoration(tiers, level) end
