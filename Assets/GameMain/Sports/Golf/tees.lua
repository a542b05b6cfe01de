-- What stands at a tee: its mat, with a basket of balls or a bag; or its markers alone, until it is bought.
-- The game puts each where the golfer stands, unturned: the greens are along -x.

local c = require "Kit.palette"
local gear = require "GameMain.Sports.Golf.gear"
local s = require "Kit.shapes"

local course = require("GameMain.Sports.Golf.sport").course

local MAT, MIDDLE = { 1.7, 2.1 }, { 0, -course.matHeight, course.ball[1] / 2 }

local function markers(color)
  return s.mirror_z(s.dome { pos = { -1.1, 0.85 }, radius = 0.16, sides = 5, rings = 2, color = color,
    shadow = false })
end

local function tee(edge, marker, beside)
  return s.model { components = { "GolfSportEquipment" }, { pos = MIDDLE, ground = 0,
    s.box { size = { MAT[1], course.matHeight - 0.01, MAT[2] }, color = edge, shadow = false },
    s.patch { pos = { 0, course.matHeight + 0.005, 0 }, size = { MAT[1] - 0.25, MAT[2] - 0.25 },
      color = c.darkLeaf },
    markers(marker), s.at({ -1.55, -0.85 }, beside) } }
end

local tees = {}

function tees.practice() return tee(c.darkWood, c.white, gear.basket(c.orange)) end
function tees.club() return tee(c.white, c.red, gear.bag(c.red)) end

function tees.empty()
  return s.model { shadow = false, { pos = MIDDLE, markers(c.silver),
    s.frame { pos = { 0, 0.05, 0 }, size = MAT, width = 0.07, color = c.cream } } }
end

return tees
