-- What the courts gain between their stages, beside the net and along the edges.

local arenas = require "Kit.sports.arenas"
local c = require "Kit.palette"
local fittings = require "Kit.sports.fittings"
local gear = require "GameMain.Sports.Tennis.gear"
local people = require "Kit.people"
local poses = require "Kit.poses"
local props = require "Kit.props"
local s = require "Kit.shapes"
local sport = require "GameMain.Sports.Tennis.sport"

local SEAT_HEIGHT = 1.7

local function ball_basket()
  local ball = s.sphere { radius = 0.17, sides = 5, rings = 3, color = gear.FELT, shadow = false }
  return { s.box { size = { 0.6, 0.65, 0.6 }, taper = 1.3, color = c.slate, top = c.charcoal },
    s.at({ 0, 0.7, 0 }, s.grid(2, 2, { 0.33, 0.33 }, ball)), s.at({ 0, 0.92, 0 }, ball) }
end

local function high_chair()
  return { shadow = "hull", color = c.white,
    s.mirror_x(s.mirror_z(s.tube { points = { { 0.42, 0, 0.42 }, { 0.28, SEAT_HEIGHT, 0.25 } }, radius = 0.05,
      sides = 3 })),
    s.box { pos = { 0, SEAT_HEIGHT - 0.55, 0.2 }, size = { 0.75, 0.07, 0.9 } },
    s.box { pos = { 0, SEAT_HEIGHT - 0.1, 0 }, size = { 0.75, 0.1, 0.6 }, color = c.darkLeaf },
    s.box { pos = { 0, SEAT_HEIGHT, -0.3 }, size = { 0.75, 0.55, 0.08 }, color = c.darkLeaf },
  }
end

local function umpire()
  return people.body { name = "Umpire", look = "BlackMan", kit = { hat = "cap" }, state = "sit1",
    shadow = false,
    outfit = { top = c.navy, sleeves = "long", trim = c.white, hat = c.white, bottom = c.cream,
      legs = "long" },
    pos = { 0, SEAT_HEIGHT - poses.seat_height, poses.seat_behind } }
end

local function big_ball()
  return arenas.monument { radius = 1, color = c.teal, statue = s.at({ 0, 0.65, 0 }, gear.ball(0.7)) }
end

local tiers = {
  {
    { at = { -3.4, 11.8 }, ball_basket() },
    { at = { 0, 12 }, facing = 180, props.bench() },
    { at = { 3.8, 12 }, facing = 180, props.bench() },
  },
  {
    { at = { 1.9, 0.85 }, facing = 180, high_chair(), children = { umpire() } },
    { at = { 7, 12 }, props.flower_bed { size = { 3, 0.9 } } },
  },
  {
    { at = { -6.4, 11.7 }, big_ball() },
    { at = { -3, -8.2 }, facing = fittings.TO_CAMERA, props.banner { color = c.teal } },
  },
  {
    { at = { 9.5, 11.9 }, facing = fittings.TO_CAMERA, fittings.trophy { color = c.purple } },
    { at = { 9.7, -7.8 }, props.balloons() },
  },
}

return function(level) return sport:decoration(tiers, level) end
