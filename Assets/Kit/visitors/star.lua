-- The star visitor: a rock star in white, with a pink mane, star-shaped glasses and a guitar.

local c = require "Kit.palette"
local clips = require "Kit.clips"
local poses = require "Kit.poses"
local s = require "Kit.shapes"
local visitors = require "Kit.visitors"

local with = poses.with

local glasses = s.mirror_x(s.polygon { pos = { 0.11, 0.26, 0.275 }, rot = { 90, 0, 0 },
  outline = s.star(10, 0.145, 0.075), color = c.yellow })
local guitar = { pos = { 0.08, 0, 0.27 }, rot = { 0, 0, 62 },
  s.cutout { depth = 0.08, color = c.red,
    outline = { { 0, 0.24 }, { -0.17, 0.08 }, { -0.3, -0.38 }, { 0, -0.2 }, { 0.3, -0.38 }, { 0.17, 0.08 } } },
  s.box { pos = { 0, -0.1, 0.04 }, size = { 0.08, 0.85, 0.04 }, color = c.cream },
  visitors.applique(c.gold, 0.065, { { -0.07, 0.72 }, { 0.07, 0.72 }, { 0.1, 0.9 }, { -0.06, 0.86 } }),
}

local fingering = { reachL = { -0.4, 1.06, 0.33 } }
local function strum(stance, is_down)
  return with(stance, { reachR = { 0.14, is_down and 0.8 or 0.98, 0.38 }, head = { is_down and 16 or -10 } })
end
local rocking = with(fingering, { chest = { 4 }, legs = { 14, 16, 26 } })
local swaying = with(rocking, { body = { 0, 22, -5 }, legR = { 44, 12, 50 }, legL = { -6, 8, 10 } })
local leaning = with(rocking, { body = { -14, -18 }, legs = { 24, 18, 62 } })
local windmill = with(rocking, { head = { -16 }, armR = { 10, 160, 6 } })
local leap = with(windmill, { legs = { 20, 34, 70, 30 }, lift = 0.6, reachL = { -0.4, 1.7, 0.33 } })
local finale = with(rocking, { chest = { -8, 0, 8 }, head = { -18, 14 }, armR = { 30, 145, 4 } })

local BEAT, SOLO_SECONDS = 0.2, 10.2
local solo, time = {}, 0
local function add(pose, beats)
  table.insert(solo, { time, pose })
  time = time + BEAT * (beats or 1)
end
for _, stance in ipairs { rocking, swaying, rocking, leaning } do
  local up, down = strum(stance, false), strum(stance, true)
  for _ = 1, 4 do
    add(up)
    add(down)
  end
  add(windmill, 2)
end
add(strum(leaning, true), 2)
add(leap, 2)
add(strum(leaning, true), 2)
add(finale)
table.insert(solo, { SOLO_SECONDS, finale })

local cool = with(poses.stand, fingering, { legs = { 0, 9, 0 }, reachR = { 0.2, 0.9, 0.36 } })
local idle = clips.cycle(1.2, { with(cool, { head = { -6 } }), with(cool, { head = { 8 }, legR = { 14, 9, 20 } }) })

return { look = "BlackMan", scale = 1.15,
  kit = { hair = "curls", gear = { head = glasses, chest = guitar } },
  outfit = { hair = c.pink, top = c.white, sleeves = "long", trim = c.gold, bottom = c.purple, legs = "long",
    shoes = c.gold },
  controller = clips.controller { idle = idle, action = clips.sequence(solo), walk = visitors.walk(fingering) },
}
