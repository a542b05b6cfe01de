-- Skating: a rink with four gates on each of its long sides. A skater keeps to the ice before their own gate,
-- and customers walk round the outside.

local c = require "Kit.palette"
local plan = require "Kit.plan"
local sports = require "Kit.sports"

local ice = plan.area(-8.4, 7.6, -6.2, 7.4)
local rink = { ice = ice, corner = 1.2, gateWidth = 1.3, gatesASide = 4 }
rink.pitch = ice.width / rink.gatesASide

-- { which gate from -x, its side }
local GATES = { { 3, -1 }, { 3, 1 }, { 2, -1 }, { 4, 1 }, { 4, -1 }, { 2, 1 }, { 1, -1 }, { 1, 1 } }

local places = {}
for id, gate in ipairs(GATES) do
  places[id] = { at = { ice.x0 + (gate[1] - 0.5) * rink.pitch, ice.z + gate[2] * ice.depth / 2 },
    facing = gate[2] > 0 and 180 or 0 }
end

local function costume(top, trim, bottom)
  return { top = top, sleeves = "long", trim = trim, bottom = bottom, legs = "long", socks = c.white }
end

return sports.declare {
  name = "Skate", icon = "⛸", color = c.purple, rink = rink,
  doors = { enter = 0, exit = -4 },
  places = places,
  walkable = { plan.area(-7.4, 10.4, -8.4, 9.2) },
  obstacles = { plan.area(ice.x0, ice.x1 + 0.2, ice.z0 - 0.2, ice.z1 + 0.2) },
  water = { at = { 8.8, -8.9 }, facing = 0 },
  stands = { { at = { -0.4, -8.8 }, width = 10, rows = 2, spectators = 4 } },
  outfits = {
    skate = { costume(c.pink, c.white, c.maroon), costume(c.purple, c.gold, c.navy),
      costume(c.red, c.gold, c.black),
      costume(c.teal, c.white, c.blue) },
  },
}
