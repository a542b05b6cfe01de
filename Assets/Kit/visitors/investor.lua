-- The investor: a portly gentleman in a top hat, with a monocle and a bag of gold.

local c = require "Kit.palette"
local clips = require "Kit.clips"
local poses = require "Kit.poses"
local s = require "Kit.shapes"
local visitors = require "Kit.visitors"

local applique, with = visitors.applique, poses.with

-- Brim and crown are one round shape, and the band is open at both ends, so that nothing hides inside them.
local top_hat = { pos = { 0, 0.41, -0.03 }, rot = { -14, 0, 0 }, color = c.charcoal,
  s.lathe { sides = 7, profile = { { 0.42, 0.02 }, { 0.24, 0.05 }, { 0.28, 0.46 } }, top = c.slate },
  s.lathe { sides = 7, profile = { { 0.247, 0.05 }, { 0.256, 0.16 } }, open = "both", color = c.gold },
}
local face = {
  s.mirror_x(applique(c.white, 0.262, { { 0, 0.2 }, { 0, 0.14 }, { 0.13, 0.11 }, { 0.23, 0.2 } })),
  s.arc { pos = { 0.085, 0.26, 0.26 }, rot = { 90, 0, 0 }, radius = 0.085, width = 0.03, sides = 5, color = c.gold },
}
local shirt_front = {
  applique(c.white, 0, { { -0.12, 0.33, 0.262 }, { 0.12, 0.33, 0.262 }, { 0, -0.02, 0.33 } }),
  s.mirror_x(applique(c.red, 0.285, { { 0, 0.3 }, { 0.12, 0.36 }, { 0.12, 0.24 } })),
}
local money_bag = { rot = { 90, 0, 0 }, pos = { 0, 0, 0 },
  s.lathe { sides = 5, smooth = true, color = c.gold, rot = { 180, 0, 0 },
    profile = { { 0.14, -0.16 }, { 0.05, -0.02 }, { 0.28, 0.3 }, { 0.12, 0.52 } } },
}

local UP = { 0, 1, 0.01 }
local carrying = { armR = { 10, 34, 20 }, aimR = UP }
local proud = with(poses.stand, { chest = { -7 }, head = { -4 }, reachL = { -0.36, 0.82, 0.14 } }, carrying)
local function offering(height)
  return with(proud, { head = { -6, 14 }, reachR = { 0.62, height, 0.25 } })
end
local tipping = with(proud, { chest = { 12 }, head = { 8 }, reachL = { -0.36, 1.62, 0.26 } })

local idle = clips.sequence { length = 6, loop = true,
  { 0, proud }, { 0.6, offering(1.35) }, { 0.85, offering(1.2) }, { 1.1, offering(1.4) }, { 1.35, offering(1.2) },
  { 1.6, offering(1.4) }, { 2.6, offering(1.3) }, { 3.3, proud }, { 4, tipping }, { 4.5, tipping }, { 5.2, proud },
}

return { look = "WhiteMan", scale = 1.2,
  kit = { build = "stout", hair = "bob", hat = top_hat, gear = { head = face, chest = shirt_front, heldR = money_bag } },
  outfit = { hair = c.silver, top = c.navy, sleeves = "long", bottom = c.slate, legs = "long", shoes = c.black,
    gloves = c.white },
  controller = clips.controller { idle = idle, walk = visitors.walk(carrying) },
}
