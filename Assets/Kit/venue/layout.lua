-- Where the gates' lanes and the lockers' banks lie. The models and the walkable ground both follow it, so
-- that nobody walks through either.
local plan = require "Kit.plan"

local layout = {}

-- The gates, side by side along the fence; the way out is the lane before the first.
layout.gates = {
  count = 6,
  x = plan.gates.x,
  pitch = 1.62,
  wayOut = plan.gates.z0 + 1.4,
  -- From the fence: where the head of a line stands, how far its rail runs, and where the served walk to.
  head = 1.2,
  rail = 3.6,
  inside = -2,
}

function layout.gates.lane(number) return layout.gates.wayOut + 0.55 + number * layout.gates.pitch end

-- The lockers stand in banks that face +z, three to a row, with aisles between. The room grows away from its
-- door, so the shortest way to a locker never leaves the room that holds it.
local lot = plan.lockers
local LOCKER_WIDTH, PER_BANK, AISLE, ROW_PITCH, LOBBY, WALL = 0.5, 9, 1.35, 2.4, 3.7, 0.3
local BANK_WIDTH, BANK_DEPTH = LOCKER_WIDTH * PER_BANK, 0.55

local function bank(column, row)
  local x1 = lot.x1 - WALL - 0.1 - (column - 1) * (BANK_WIDTH + AISLE)
  local z1 = lot.z1 - LOBBY - (row - 1) * ROW_PITCH
  return plan.area(x1 - BANK_WIDTH, x1, z1 - BANK_DEPTH, z1)
end

-- As { column, row }, in the order in which they are filled.
local BANKS = {
  { 2, 2 }, { 1, 2 }, { 2, 1 }, { 1, 1 },
  { 2, 5 }, { 1, 5 }, { 2, 4 }, { 1, 4 }, { 2, 3 }, { 1, 3 },
  { 2, 7 }, { 1, 7 }, { 2, 6 }, { 1, 6 }, { 3, 7 }, { 3, 6 }, { 3, 5 }, { 3, 4 }, { 3, 3 }, { 3, 2 },
}

local lockers = { width = LOCKER_WIDTH, perBank = PER_BANK, wall = WALL, banks = {} }
layout.lockers = lockers

for number, place in ipairs(BANKS) do lockers.banks[number] = bank(place[1], place[2]) end

local function room(banks, x0, last_row)
  local ground = plan.area(x0, lot.x1, bank(1, last_row).z0 - WALL - 0.05, lot.z1)
  ground.banks = banks
  return ground
end

-- By grade, with the number of banks that each holds.
local twoColumns = bank(2, 1).x0 - AISLE - WALL
lockers.rooms = { room(4, twoColumns, 2), room(10, twoColumns, 5), room(#BANKS, lot.x0, 7) }

-- In the front wall, in line with the first aisle.
lockers.door = { x = bank(1, 1).x0 - AISLE / 2, width = 2.6 }

return layout
