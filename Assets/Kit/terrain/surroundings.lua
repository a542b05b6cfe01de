-- Tiles the land beyond the fence with a setting's blocks, as far as the camera can see from anywhere. A
-- block is scenery within 12 m of its middle. The "east" lies across the street and the "north" towards the
-- camera, so only what is at the "back" may be tall.
local areas = require "Kit.terrain.areas"
local plan = require "Kit.plan"

local grounds = plan.grounds
local WIDTH, DEPTH = 25, (grounds.depth + 2) / 5
local SIGHT = 100

local function distance(x, z)
  return math.sqrt(math.max(grounds.x0 - x, x - plan.street.x1, 0) ^ 2
    + math.max(grounds.z0 - z, z - grounds.z1, 0) ^ 2)
end

return function(site, setting)
  local blocks = {}
  local function tile(side, x, z, number)
    if distance(x, z) > SIGHT or site:is_cleared(x, z) then return end
    blocks[side] = blocks[side] or setting.blocks(side)
    local kinds = blocks[side]
    if #kinds > 0 then site:put(kinds[number % #kinds + 1], x, z, { yaw = 90 * math.random(0, 3) }) end
  end
  for row = -4, 8 do
    local z = grounds.z0 - 1 + (row + 0.5) * DEPTH
    for column = 0, 7 do
      local x = plan.pavement.x0 - 0.5 - (column + 0.5) * WIDTH
      if x < grounds.x0 or z < grounds.z0 then
        tile("back", x, z, row * 2 + column)
      elseif z > grounds.z1 then
        tile("north", x, z, row * 2 + column)
      end
    end
    for column = 0, 3 do tile("east", areas.roadway.x1 + 0.5 + (column + 0.5) * WIDTH, z,
      row + column * 2) end
  end
end
