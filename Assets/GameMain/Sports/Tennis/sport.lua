-- Tennis: two courts that lie along x, with an aisle between them and the stands on the far side.

local c = require "Kit.palette"
local plan = require "Kit.plan"
local s = require "Kit.shapes"
local sports = require "Kit.sports"

local courts = { plan.area(-4.6, 8.4, -7, 0), plan.area(-4.6, 8.4, 3.6, 10.6) }
local NET_OVERHANG = 0.4

local function net_line(court)
  return { { court.x, court.z0 - NET_OVERHANG }, { court.x, court.z1 + NET_OVERHANG } }
end

local function whites(top, trim)
  return { top = top, trim = trim, hat = trim, bottom = c.white, legs = "none", shoes = c.white, gear = trim }
end

return sports.declare {
  name = "Tennis", group = true, icon = "🎾", color = c.teal, courts = courts, netOverhang = NET_OVERHANG,
  doors = { enter = 1.8, exit = -1.4 },
  places = s.times(8, function(id)
    local court = courts[(id + 3) // 4]
    return { at = { court.x + (id % 2 * 2 - 1) * 4, court.z + ((id - 1) // 2 % 2 * 2 - 1) * 1.8 } }
  end),
  walkable = { plan.area(-7.9, 10, -7.2, 10.8) },
  -- The nets, and the umpire's chair beside the first.
  obstacles = { net_line(courts[1]), net_line(courts[2]), plan.area(1.5, 2.3, 0.4, 1.3) },
  water = { at = { -7.3, -4.6 }, facing = 90 },
  stands = { { at = { 3.4, -8.9 }, width = 11.8, rows = 2, spectators = 5 } },
  countdown = { 11.2, 1.2, 4 },
  outfits = { tennis = { whites(c.white, c.red), whites(c.yellow, c.navy) } },
}
