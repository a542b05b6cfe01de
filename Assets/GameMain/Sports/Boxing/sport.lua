-- Boxing: four rings before the stands. The boxers fight from corner to corner, across the picture.

local c = require "Kit.palette"
local duels = require "Kit.sports.duels"
local plan = require "Kit.plan"
local sports = require "Kit.sports"

local RING, CANVAS_HEIGHT = 4.8, 0.5

local grounds, obstacles = {}, {}
for number, at in ipairs { { -2.8, 5.6 }, { -2.8, -2.2 }, { 5.4, 5.6 }, { 5.4, -2.2 } } do
  grounds[number] = { at = { at[1], CANVAS_HEIGHT, at[2] }, facing = -45 }
  obstacles[number] = plan.area(at[1] - RING / 2, at[1] + RING / 2, at[2] - RING / 2, at[2] + RING / 2)
end

local function corner(color, trim)
  return { bottom = color, trim = trim, shoes = color, socks = c.white, gear = color }
end

-- The boxers wait at the steps of their corners.
local STEPS = { 0, -RING * 0.71 - 0.9 }

return sports.declare {
  name = "Boxing", group = true, icon = "🥊", color = c.red, grounds = grounds, ring = RING,
  doors = { enter = 1.7, exit = 4.9 },
  places = duels.places(grounds, STEPS, STEPS),
  walkable = { plan.area(-7.9, 9.8, -6.3, 9.8) },
  obstacles = obstacles,
  water = { at = { -6.6, -6.5 }, facing = 0 },
  stands = { { at = { 1.3, -6.6 }, width = 12, rows = 3, spectators = 10 } },
  -- Over the middle of the rings, clear of the main screen's side buttons when the camera looks at them.
  countdown = { 1.3, 5.4, 1.7 },
  outfits = { boxing = { corner(c.red, c.gold), corner(c.blue, c.white) } },
}
