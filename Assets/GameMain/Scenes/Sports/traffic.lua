-- The ways of the cars and the bus.
local plan = require "Kit.plan"

local street, lanes, stop = plan.street, plan.lanes, plan.busStop
-- Out of view from the stop, and near enough to arrive while the camera waits there.
local BUS_APPROACH = 32

local function point(name, x, z) return { name = name, pos = { x, 0, z } } end

local function car_way(index, x, from, to)
  return { name = "CarWay", components = { { "CarWay", index = index } },
    point("wayPoints", x, from), point("wayPoints", x, to) }
end

return { name = "Traffic",
  car_way(0, lanes.north, street.z0, street.z1),
  car_way(1, lanes.south, street.z1, street.z0),
  { name = "BusWay", components = { "BusWay" },
    point("firstHalfWayPoints", lanes.bus, stop[3] - BUS_APPROACH),
      point("firstHalfWayPoints", lanes.bus, stop[3]),
    point("lastHalfWayPoints", lanes.bus, street.z1),
    point("customerPoints", plan.pavement.x1 - 0.8, stop[3] + 3),
    point("customerPoints", plan.pavement.x1 - 1.3, stop[3] + 2.2),
    point("customerPoints", plan.pavement.x1 - 0.8, stop[3] - 1),
  },
}
