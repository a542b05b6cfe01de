-- The plan of the venue, the same on every rebirth level. Everything that stands somewhere asks here where.
--
-- The camera looks from +x +z, so those are the sides of things that the player sees: keep what is tall on the
-- -x and -z edges of a lot. At the default zoom the screen shows about 23 m across and 57 m up.
--
--          z -46      -31 -4   0  21  24 30  32  52  56      78
--   x -82 .. -52   |          Golf | Swimming |   | Football  |          back avenue at x -51 .. -47
--   x -46 .. -20   |      Baseball | Arrow    | P | Basketball | Skate   front avenue at x -19 .. -15
--   x -14 ..   7   | Fencing | Boxing | Lockers  | P | Office | Tennis
--   x   9            the fence, with the gates where the promenade (P) meets it
--   x   9 ..  17     forecourt and pavement
--   x  17 ..  25     the street

local plan = {}

-- A rectangle of ground.
function plan.area(x0, x1, z0, z1)
  local x, z = (x0 + x1) / 2, (z0 + z1) / 2
  return { x0 = x0, x1 = x1, z0 = z0, z1 = z1, x = x, z = z, width = x1 - x0, depth = z1 - z0, center = { x, 0, z } }
end
local area = plan.area

-- People walk at height 0. These keep flat things from fighting one another.
plan.height = { road = -0.15, lawn = -0.06, path = -0.03, floor = 0, marking = 0.02, shadow = 0.04 }

-- Where the camera rests at start: the gates below, the lockers in the middle, archery above.
plan.home = { -1, 0, 22 }

plan.grounds = area(-86, 9, -50, 82)
plan.street = area(17, 25, -145, 180)
-- The x of its lanes: the bus has its own by the kerb, and cars drive north (+z) and south.
plan.lanes = { bus = 18.5, north = 20.9, south = 23.4 }
plan.pavement = area(13, 17, -130, 150)
plan.forecourt = area(9, 17, 16, 40)
plan.busStop = { 14.5, 0, -4.9 }

-- The paths inside the fence. They, the pavement and the forecourt can always be walked on; a lot adds its own
-- walkable ground, which must reach the path that it opens on.
plan.paths = {
  promenade = area(-51, 9, 24, 30),
  entrance = area(1, 9, 22, 35),
  lockerPorch = area(-9, 1, 22, 24),
  frontAvenue = area(-19, -15, -46, 78),
  backAvenue = area(-51, -47, -31, 60),
  southLane = area(-51, -15, -3.5, -0.5),
  northLane = area(-51, -15, 52.5, 55.5),
}

-- Six gates and the way out stand in this gap in the fence. Their queues run out towards +x.
plan.gates = area(7.5, 10.5, 22, 35)
plan.lockers = area(-14, 3, 3, 22)
plan.office = area(-13, -1, 33, 45)
plan.nameBoard = { 9, 0, 40 }
plan.goldStatue = { 4, 0, 38 }
plan.fortuneCat = { 6, 0, 13 }
-- They face +z, onto the promenade.
plan.vendings = { { -23, 0, 22.8 }, { -29, 0, 22.8 }, { -35, 0, 22.8 }, { -41, 0, 22.8 } }

-- `opens` is the side of the lot, 1 for +x or -1 for -x, that lies a metre from its avenue. `level` is the
-- rebirth level from which its sport can be built; until then it is parkland.
local function lot(level, opens, x0, x1, z0, z1)
  local ground = area(x0, x1, z0, z1)
  ground.level, ground.opens = level, opens
  return ground
end

plan.sports = {
  Arrow = lot(1, 1, -46, -20, 0, 21),
  Basketball = lot(1, 1, -46, -20, 32, 52),
  Baseball = lot(1, 1, -46, -20, -31, -4),
  Swimming = lot(2, 1, -78, -52, 0, 22),
  Boxing = lot(2, -1, -14, 7, -21, 0),
  Football = lot(3, 1, -82, -52, 30, 58),
  Tennis = lot(4, -1, -14, 7, 49, 75),
  Golf = lot(5, 1, -82, -52, -31, -4),
  Skate = lot(6, 1, -46, -20, 56, 78),
  Fencing = lot(7, -1, -14, 7, -46, -25),
}

return plan
