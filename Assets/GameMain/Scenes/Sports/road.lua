-- The customers' road: where they come from and go to, and the public ground that they may walk on. That
-- is the same whatever is built, so it has the lanes of all six gates and the banks of the largest room.
local layout = require "Kit.venue.layout"
local plan = require "Kit.plan"

local gates, lockers = layout.gates, layout.lockers

local function mark(name, x, z, component)
  return { name = name, pos = { x, 0, z }, components = { component } }
end

-- Just out of the opening view on either side, so that the first customers are not long in coming.
local ARRIVING, LEAVING = plan.pavement.x - 0.2, plan.pavement.x + 0.9
local street = { name = "Street",
  mark("SpawnSouth", ARRIVING, 8, "CustomerBronPoint"),
  mark("SpawnNorth", ARRIVING + 0.6, 49, "CustomerBronPoint"),
  mark("ExitSouth", LEAVING, 0, "CustomerGoOutPoint"),
  mark("ExitNorth", LEAVING, 57, "CustomerGoOutPoint"),
  mark("GuideFirstBronPoint", ARRIVING, 10, "GuideFirstBronPoint"),
  { name = "HelpPoints", components = { "HelpPoints" }, mark("gateCheckPoint", LEAVING, plan.gates.z) },
}

-- Its last point leads round the tails of the gates' lines.
local wayOut = { name = "LockerGoOutWay", components = { "LockerGoOutWay" },
  mark("ways", gates.x + gates.inside, gates.wayOut),
  mark("ways", LEAVING, gates.wayOut),
}

-- Beside the door, and clear of those who walk out along the wall.
local lockerLine = { name = "LockerLine", pos = { lockers.door.x + 1.4, 0, plan.lockers.z1 + 2.2 },
  components = { { "LockerLineUpPoint", exitPoint = "." } },
  { name = "enterPoint", pos = { 1, 0, 0 } },
}

local shapes = {}

local function rectangle(kind, area, margin)
  table.insert(shapes, { kind, center = { area.x, area.z }, size = { area.width, area.depth },
    margin = margin })
end

local function barrier(from, to, margin)
  table.insert(shapes, { "NavObstacle", line = { from, to }, margin = margin })
end

for _, area in ipairs { plan.pavement, plan.forecourt, plan.lockers } do rectangle("NavGround", area) end
for _, path in pairs(plan.paths) do rectangle("NavGround", path) end

-- The fence, a tower at either end of its gap, and the sides of the lanes.
barrier({ gates.x, plan.grounds.z0 }, { gates.x, plan.gates.z0 + 0.2 })
barrier({ gates.x, plan.gates.z1 }, { gates.x, plan.grounds.z1 })
local NARROW = 0.25
for number = 0, gates.count do
  local z = gates.lane(number) + gates.pitch / 2
  barrier({ gates.x - 0.75, z }, { gates.x + gates.rail, z }, NARROW)
end

local front, door = plan.lockers.z1 - lockers.wall / 2, lockers.door
barrier({ plan.lockers.x0, front }, { door.x - door.width / 2, front }, 0.5)
barrier({ door.x + door.width / 2, front }, { plan.lockers.x1, front }, 0.5)
for _, bank in ipairs(lockers.banks) do rectangle("NavObstacle", bank, NARROW) end

return { name = "Road",
  { name = "Art",
    components = { "TerrainArtMgr", "GateArtMgr", "LockerArtMgr", "AdministrationArtMgr", "VendingArtMgr" } },
  { name = "Ground", components = shapes },
  street, wayOut, lockerLine,
}
