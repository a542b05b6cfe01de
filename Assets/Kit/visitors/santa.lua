-- Santa Claus, with his sack on his back. His three tricks last as long as the game gives them. The bands of
-- fur and the belt are open rings: the body fills them.

local c = require "Kit.palette"
local clips = require "Kit.clips"
local poses = require "Kit.poses"
local s = require "Kit.shapes"
local visitors = require "Kit.visitors"

local lump, with, mirror = visitors.lump, poses.with, poses.mirror

local cap = { pos = { 0, 0.34, -0.03 }, rot = { -18, 0, 0 }, smooth = true,
  s.lathe { sides = 8, profile = { { 0.32, 0 }, { 0.335, 0.12 } }, open = "both", color = c.white },
  s.cone { pos = { 0, 0.1, 0 }, rot = { 0, 0, -14 }, radius = 0.29, height = 0.5, sides = 6, color = c.red },
  lump(0.1, { 0.13, 0.59, 0 }, c.white, 4),
}
local beard = {
  lump({ 0.29, 0.26, 0.19 }, { 0, -0.05, 0.19 }, c.white, 6),
  s.sphere { radius = 0.055, pos = { 0, 0.175, 0.29 }, sides = 4, rings = 2, color = c.coral, smooth = true },
}
local coat = {
  s.lathe { sides = 8, scale = { 1, 1, 0.95 }, profile = { { 0.372, 0 }, { 0.352, 0.1 } }, open = "both",
    color = c.black },
  visitors.applique(c.gold, 0.335, { { -0.08, -0.02 }, { 0.08, -0.02 }, { 0.08, 0.12 }, { -0.08, 0.12 } }),
  s.lathe { sides = 8, scale = { 1, 1, 0.95 }, profile = { { 0.41, -0.19 }, { 0.39, -0.06 } }, open = "both",
    color = c.white },
  lump({ 0.38, 0.42, 0.3 }, { 0.12, 0.26, -0.47 }, c.green, 6),
}

local jolly = with(poses.stand, { chest = { -4 }, arms = { 4, 26, 22 }, legs = { 0, 6, 0 } })
local idle = clips.cycle(5, clips.both_sides {
  with(jolly, { head = { 0, 16, 4 }, body = { 0, 0, 2 } }), with(jolly, { chest = { -8 }, arms = { 6, 32, 30 } }),
})

local function waving(lift) return with(jolly, { chest = { 0, 0, 8 }, head = { -5, 0, 6 }, armR = { 14, lift, 14 } }) end
local wave = clips.sequence {
  { 0, jolly }, { 0.25, waving(145) }, { 0.45, waving(110) }, { 0.65, waving(150) }, { 0.85, waving(110) },
  { 1.05, waving(145) }, { 1.26, jolly },
}

local kick = with { body = { 0, 14, -7 }, chest = { -4, 0, 10 }, head = { -8, 10 }, armR = { 20, 135, 14 },
  armL = { 10, 60, 50 }, legR = { 58, 16, 22 }, legL = { 4, 0, 10 }, lift = 0.12 }
local dip = with(jolly, { arms = { 35, 40, 90 }, legs = { 30, 8, 56 } })
local function twirl(turn, lift)
  return with { body = { 0, turn }, arms = { 0, 95, 10 }, legs = { 10, 8, 30 }, lift = lift }
end
local jig = { { 0, jolly } }
for beat = 1, 5 do
  table.insert(jig, { beat * 0.56 - 0.28, beat % 2 == 1 and kick or mirror(kick) })
  table.insert(jig, { beat * 0.56, dip })
end
local TURNED = { body = { 0, 360 } }
for _, frame in ipairs { { 3, twirl(110, 0.3) }, { 3.2, twirl(260, 0.3) }, { 3.4, with(dip, TURNED) },
  { 3.75, with(poses.hooray, TURNED) }, { 4.23, with(jolly, TURNED) } } do
  table.insert(jig, frame)
end

local belly = with(jolly, { reachL = { -0.3, 0.92, 0.3 }, reachR = { 0.3, 0.92, 0.3 } })
local ho = with(belly, { chest = { -16 }, head = { -14 }, lift = 0.05 })
local breath = with(belly, { chest = { -4 }, head = { -4 }, legs = { 14, 6, 28 } })
local laugh = clips.sequence {
  { 0, jolly }, { 0.2, ho }, { 0.38, breath }, { 0.56, ho }, { 0.74, breath }, { 0.92, ho }, { 1.28, jolly },
}

return { look = "WhiteMan", scale = 1.2,
  kit = { build = "stout", hair = "bob", hat = cap, gear = { head = beard, chest = coat } },
  outfit = { hair = c.white, top = c.red, sleeves = "long", bottom = c.red, legs = "long", socks = c.black,
    shoes = c.black, gloves = c.white },
  controller = clips.controller { idle = idle, Leisure1 = clips.sequence(jig), Leisure2 = wave, Leisure3 = laugh },
}
