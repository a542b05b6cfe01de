-- The golden statue: a champion with a cup, on a marble plinth. It faces +z.

local c = require "Kit.palette"
local poses = require "Kit.poses"
local s = require "Kit.shapes"
local stills = require "Kit.stills"

local GOLD, BRIGHT, DEEP = c.gold, c.yellow, c.mix(c.gold, c.orange, 0.6)
local PLINTH = 1.35

local cup = { rot = { 90, 0, 0 }, color = BRIGHT,
  s.lathe { sides = 8, smooth = true,
    profile = { { 0.13, -0.14 }, { 0.05, -0.06 }, { 0.05, 0.14 }, { 0.19, 0.26 }, { 0.24, 0.54 } } },
  s.mirror_x(s.tube { radius = 0.03, sides = 4,
    points = { { 0.2, 0.48, 0 }, { 0.37, 0.46, 0 }, { 0.32, 0.3, 0 }, { 0.15, 0.24, 0 } } }),
}

local champion = stills.person { look = "WhiteMan", kit = { build = "strong", gear = { heldR = cup } },
  outfit = stills.cast_in(GOLD, DEEP),
  pose = poses.with(poses.akimbo, { chest = { -6, 0, 6 }, head = { -6, 10 }, armR = { 10, 140, 14 },
    aimR = { 0.15, 1, 0.01 }, legs = { 0, 11, 0 } }),
}

return { height = 5.2, width = 3.2, shapes = { shadow = "hull",
  s.cylinder { radius = 1.6, height = 0.3, sides = 8, bevel = 0.06, color = c.white },
  s.cylinder { radius = 1.25, topRadius = 1.15, height = PLINTH - 0.2, sides = 8, color = c.navy,
    fade = c.blue },
  s.cylinder { pos = { 0, 0.3, 0 }, radius = 1.32, height = 0.12, sides = 8, color = GOLD },
  s.cylinder { pos = { 0, PLINTH - 0.22, 0 }, radius = 1.35, height = 0.22, sides = 8, bevel = 0.06,
    color = GOLD,
    top = c.cream },
  s.around(4, 1.14, s.cutout { pos = { 0, 0.77, 0 }, outline = s.star(10, 0.32, 0.15), depth = 0.1,
    color = BRIGHT }),
  s.at({ 0, PLINTH, 0 }, champion, 0, 1.75),
} }
