-- The receptionist: a teal uniform with a pillbox hat and a red scarf, and the guest list under her arm.

local c = require "Kit.palette"
local clips = require "Kit.clips"
local poses = require "Kit.poses"
local s = require "Kit.shapes"
local visitors = require "Kit.visitors"

local with = poses.with

local pillbox = s.cylinder { pos = { 0, 0.5, 0.04 }, rot = { -6, 0, 0 }, radius = 0.2, topRadius = 0.22,
  height = 0.16, sides = 6, color = c.teal, top = c.white }
local scarf = visitors.applique(c.red, 0.2, { { -0.17, 0.43, 0.15 }, { 0.17, 0.43, 0.15 }, { 0, 0.2 } })
local clipboard = {
  s.box { pos = { 0, -0.02, 0.14 }, size = { 0.32, 0.04, 0.44 }, color = c.darkWood },
  s.patch { pos = { 0, 0.03, 0.13 }, size = { 0.26, 0.34 }, color = c.white },
}

local list = { reachL = { -0.16, 0.95, 0.24 }, aimL = { 0.3, 0.45, 1 } }
local poised = with(poses.stand, { legs = { 0, 0, 0 } }, list)
local reading = with(poised, { head = { 16, -10 }, reachR = { 0.02, 1.08, 0.32 } })
local function waving(lift) return with(poised, { head = { -5, 0, 6 }, armR = { 12, lift, 12 } }) end
local ushering = with(poised, { chest = { 16, 14 }, head = { -6, 16 }, armR = { 40, 55, 12 } })

local idle = clips.sequence { length = 10, loop = true,
  { 0, poised }, { 1, poised },
  { 1.4, waving(122) }, { 1.7, waving(158) }, { 2, waving(122) }, { 2.3, waving(158) }, { 2.8, poised },
  { 4, poised }, { 4.6, reading }, { 5.1, with(reading, { reachR = { 0.06, 1.03, 0.26 } }) }, { 5.6, reading },
  { 6.4, poised }, { 7.4, ushering }, { 8.4, ushering }, { 9.2, poised },
}

return { look = "BlackWoman", scale = 1.12,
  kit = { hair = "bob", skirt = true, gear = { head = pillbox, chest = scarf, heldL = clipboard } },
  outfit = { top = c.teal, sleeves = "long", bottom = c.navy, legs = "none", shoes = c.red, gloves = c.white },
  controller = clips.controller { idle = idle, walk = visitors.walk(list) },
}
