-- The bodybuilding star: all chest and arms, in a champion's belt, with a dumbbell in each fist.

local c = require "Kit.palette"
local clips = require "Kit.clips"
local s = require "Kit.shapes"
local visitors = require "Kit.visitors"

local BRONZE = "#e09556"
local build = { chest = 0.42, waist = 0.2, depth = 0.64, arm = 0.165, fist = 0.11, leg = 0.15 }

local belt = {
  s.lathe { sides = 8, scale = { 1, 1, 0.72 }, profile = { { 0.26, -0.1 }, { 0.27, 0.04 } }, open = "both",
    color = c.black },
  s.disc { pos = { 0, -0.02, 0.2 }, rot = { 90, 0, 0 }, radius = 0.14, sides = 6, color = c.gold },
}
local pectorals = s.mirror_x(visitors.lump({ 0.18, 0.13, 0.11 }, { 0.14, 0.27, 0.19 }, BRONZE, 4))
local plate = s.box { size = { 0.26, 0.26, 0.12 }, center = true, color = c.slate }
local dumbbell = s.mirror_z(s.at({ 0, 0, 0.17 }, plate))

local swagger = { arms = { 0, 36, 40 } }

return { look = "WhiteMan", scale = 1.3,
  kit = { build = build, hair = "quiff", gear = { chest = { belt, pectorals }, heldL = dumbbell, heldR = dumbbell } },
  outfit = { skin = BRONZE, hair = c.yellow, bottom = c.red, legs = "none", shoes = c.red },
  controller = clips.controller { idle = clips.flex, stand = clips.flex, walk = visitors.walk(swagger) },
}
