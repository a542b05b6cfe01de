-- What follows from a sport's declaration: the parts of its lot, its queue and its spectators' seats.

local plan = require "Kit.plan"
local poses = require "Kit.poses"
local props = require "Kit.props"
local s = require "Kit.shapes"
local vector = require "Kit.vector"

local layout = { DOOR_WIDTH = 2.2, QUEUE_STEP = 0.65 }

local NUMBERS = { Arrow = 1, Basketball = 2, Baseball = 3, Swimming = 4, Boxing = 5, Football = 6, Tennis = 7,
  Golf = 8, Skate = 9, Fencing = 10 }

local APRON_WIDTH, TO_AVENUE = 2.6, 1
local QUEUE_WITHOUT_PLACES = 6

-- The point at `offset` from something that has `at` and `facing`.
function layout.before(thing, offset)
  return vector.add(vector.point(thing.at), vector.turn(vector.rotation { 0, thing.facing or 0, 0 }, offset))
end

local function between_x(a, b, lot) return plan.area(math.min(a, b), math.max(a, b), lot.z0, lot.z1) end

local function queue_of(sport)
  local away = sport.doors.enter > sport.doors.exit and 1 or -1
  local x, z = sport.front + sport.opens * APRON_WIDTH / 2, sport.doors.enter + away * layout.DOOR_WIDTH / 2
  local length = QUEUE_WITHOUT_PLACES + #sport.places
  return { length = length, head = { x, 0, z }, tail = { x, 0, z + away * (length - 1) * layout.QUEUE_STEP } }
end

-- Steps through the chairs by the golden ratio, which spreads any number of people evenly but not in rows.
local function add_seats(seats, stands)
  local size, columns = props.STAND_ROW, math.floor(stands.width / 0.9)
  local chairs, taken = columns * stands.rows, {}
  for i = 1, math.min(stands.spectators or 0, chairs) do
    local chair = math.floor(i * 0.618 % 1 * chairs)
    while taken[chair] do chair = (chair + 1) % chairs end
    taken[chair] = true
    local row, reach = chair // columns + 1, stands.width / 2 - 0.55
    local x = s.between({ -reach, 0 }, { reach, 0 }, chair % columns / math.max(columns - 1, 1))[1]
    local y, z = row * size.rise + size.seat - poses.seat_height, poses.seat_behind - (row - 0.5) * size.tread
    table.insert(seats, { pos = layout.before(stands, { x, y, z }), facing = stands.facing or 0,
      sits = true })
  end
end

-- Adds to the declaration, all in the lot's space:
--   origin   the middle of the lot, in the world        opens   1 or -1: the side of the avenue
--   lot, apron, inside   areas                          front   the x of the fence between the last two
--   queue    { head, tail, length }                     number  its SportEnum
--   seats    { { pos =, facing =, sits = }, ... }: where each spectator's figure goes, at every stage
function layout.complete(sport)
  local ground = plan.sports[sport.name] or error(("the plan has no lot for '%s'"):format(sport.name))
  local x, z = ground.width / 2, ground.depth / 2
  sport.number, sport.origin, sport.opens = NUMBERS[sport.name], ground.center, ground.opens
  sport.lot = plan.area(-x, x, -z, z)
  sport.front = sport.opens * (x - APRON_WIDTH)
  sport.apron = between_x(sport.front, sport.opens * (x + TO_AVENUE), sport.lot)
  sport.inside = between_x(-sport.opens * x, sport.front, sport.lot)
  sport.queue = queue_of(sport)
  sport.seats = {}
  for _, stands in ipairs(sport.stands or {}) do add_seats(sport.seats, stands) end
  for _, fan in ipairs(sport.standing or {}) do
    table.insert(sport.seats, { pos = vector.point(fan.at), facing = fan.facing or 0, sits = false })
  end
  return sport
end

-- The three runs of the front fence, each { from, to }, that leave the doors open.
function layout.front_runs(sport)
  local doors, half = sport.doors, layout.DOOR_WIDTH / 2
  local low, high = math.min(doors.enter, doors.exit), math.max(doors.enter, doors.exit)
  local runs = {}
  for _, run in ipairs { { sport.lot.z0, low - half }, { low + half, high - half },
    { high + half, sport.lot.z1 } } do
    if run[2] > run[1] + 0.1 then table.insert(runs, { { sport.front, run[1] }, { sport.front, run[2] } }) end
  end
  return runs
end

return layout
