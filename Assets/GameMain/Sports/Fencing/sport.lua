-- Fencing: four pistes that lie along x, one behind the other, before the stands.

local c = require "Kit.palette"
local duels = require "Kit.sports.duels"
local plan = require "Kit.plan"
local sports = require "Kit.sports"

local PISTE_HEIGHT, GAP = 0.08, 3.6

local grounds = {}
for number, z in ipairs { 3.6, -0.2, 7.4, -4 } do grounds[number] = { at = { 1.9, PISTE_HEIGHT, z }, facing = -90 } end

local function whites(color)
  return { top = c.white, sleeves = "long", legs = "long", bottom = c.white, socks = color, trim = color, shoes = c.white,
    hat = color, gear = c.silver }
end

return sports.declare {
  name = "Fencing", name_key = "Fence", group = true, icon = "🤺", color = c.purple, grounds = grounds,
  gap = GAP,
  piste = { length = 12.4, width = 2 },
  doors = { enter = 1.7, exit = 5 },
  places = duels.places(grounds, { 0, -GAP / 2 }, { 1.7, -GAP / 2 }),
  walkable = { plan.area(-7.9, 8.8, -6.3, 9.6) },
  water = { at = { -6.6, -6.5 }, facing = 0 },
  stands = { { at = { 1.6, -6.6 }, width = 11, rows = 3, spectators = 10 } },
  -- Over the middle of the pistes, clear of the main screen's side buttons when the camera looks at them.
  countdown = { 1.9, 5.4, 1.7 },
  outfits = { fencing = { whites(c.red), whites(c.green) } },
}
