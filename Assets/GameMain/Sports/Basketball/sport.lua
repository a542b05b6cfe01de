-- Basketball: a court that lies along x, with its stands on the far side.

local c = require "Kit.palette"
local plan = require "Kit.plan"
local sports = require "Kit.sports"

-- The hoops hang `reach` from the middle, along x.
local court = plan.area(-10.6, 8, -4.6, 7.4)
court.reach, court.rimHeight = 8, 3

local function post(side)
  local x = court.x + side * (court.width / 2 + 0.5)
  return plan.area(x - 0.45, x + 0.45, court.z - 0.45, court.z + 0.45)
end

-- The players walk to their figures; these mark where a place's purchase is celebrated.
local places = {}
for id = 1, 10 do
  places[id] = { at = { court.x + (id % 2 * 2 - 1) * 2.5, court.z + ((id + 1) // 2 - 3) * 2 } }
end

local function strip(top, trim)
  return { top = top, sleeves = "none", trim = trim, bottom = top, socks = c.white, shoes = trim }
end

return sports.declare {
  name = "Basketball", group = true, icon = "🏀", color = c.orange, court = court,
  doors = { enter = -1.9, exit = -5 },
  places = places,
  walkable = { plan.area(court.x0, 10.4, -6.2, court.z1 + 0.3) },
  obstacles = { post(1) },
  water = { at = { 7.4, -6.5 }, facing = 0 },
  stands = { { at = { court.x, -6.3 }, width = 12.8, rows = 3, spectators = 12 } },
  countdown = { -8.2, 5.6, -6.6 },
  outfits = { basketball = { strip(c.red, c.white), strip(c.white, c.blue) } },
}
