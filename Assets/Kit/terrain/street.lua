-- The street, its pavements, the crossing and the bus stop. A setting's `street` has the colours `road`,
-- `marking`, `pavement` and `shelter`, and the shapes of a `lamp`; `lanes` paints the road in bands instead.
local areas = require "Kit.terrain.areas"
local c = require "Kit.palette"
local plan = require "Kit.plan"
local props = require "Kit.props"
local s = require "Kit.shapes"

local road, pavement = plan.street, plan.pavement
local STRETCH, FIRST, LAST = 24, -190, 230
local SLAB, DASH = 2, 4
local PAVED = plan.height.path
local ROAD = plan.height.road
local PAINT = ROAD + 0.02
local MIDDLE, BUS_LINE = (plan.lanes.north + plan.lanes.south) / 2,
  (plan.lanes.bus + plan.lanes.north) / 2 + 0.1

local function strip(x0, x1, y, color) return areas.flat(plan.area(x0, x1, 0, STRETCH), y, color) end

local function footway(area, kerbX, color, paving)
  local columns = math.floor(area.width / SLAB)
  local step = area.width / columns
  return {
    s.box { pos = { kerbX, ROAD - 0.5, STRETCH / 2 }, size = { 0.35, 0.67, STRETCH }, color = paving.kerb,
      glow = paving.glow },
    s.times(columns * STRETCH // SLAB, function(i)
      local column, row = (i - 1) % columns, (i - 1) // columns
      local x, z = area.x0 + column * step, row * SLAB
      return areas.flat(plan.area(x, x + step, z, z + SLAB), PAVED,
        (column + row) % 2 == 0 and color or c.shade(color, 0.05))
    end),
  }
end

-- A length of the street from z = 0, to be repeated.
local function stretch(style, paving)
  local lanes = style.lanes or { style.road }
  local width = road.width / #lanes
  return s.model { shadow = false,
    footway(pavement, pavement.x1, style.pavement, paving),
    footway(areas.farPavement, road.x1, style.pavement, paving),
    s.box { pos = { areas.roadway.x1, ROAD - 0.5, STRETCH / 2 }, size = { 0.3, 0.67, STRETCH },
      color = paving.kerb },
    { glow = paving.glow, color = style.marking,
      s.row(STRETCH // DASH, { MIDDLE, PAINT, DASH / 2 }, { MIDDLE, PAINT, STRETCH - DASH / 2 },
        s.patch { size = { 0.2, DASH / 2 } }),
      strip(BUS_LINE - 0.06, BUS_LINE + 0.06, PAINT) },
    s.times(#lanes, function(i) return strip(road.x0 + (i - 1) * width, road.x0 + i * width, ROAD,
      lanes[i]) end),
  }
end

local function markings(style, paving)
  local z, top = plan.gates.z, PAINT + 0.02
  return s.model { name = "Markings", shadow = false, glow = paving.glow,
    s.row(6, { road.x0 + 0.9, top, z }, { road.x1 - 0.9, top, z },
      s.patch { size = { 0.62, 3.6 }, color = style.marking }),
    s.patch { pos = { road.x, top - 0.01, z }, size = { road.width, 5 }, color = style.road },
    s.frame { pos = { plan.lanes.bus, top, plan.busStop[3] }, size = { 2.2, 12 }, width = 0.18,
      color = c.yellow },
  }
end

-- Faces +z.
local function shelter(color)
  return {
    s.grid(2, 2, { 4.4, 1.3 }, s.box { size = { 0.14, 2.5, 0.14 }, color = c.white }),
    s.sheet { color = c.glass, points = { { -2.2, 0.3, -0.65 }, { -2.2, 2.4, -0.65 }, { 2.2, 2.4, -0.65 },
      { 2.2, 0.3, -0.65 } } },
    s.at({ 0, 2.95, -0.9 }, props.awning { width = 4.9, depth = 1.7, drop = 0.35, color = color }),
    s.row(2, { -1.05, -0.1 }, { 1.05, -0.1 }, props.bench()),
    s.at({ 3.4, 0.6 }, {
      s.cylinder { radius = 0.06, height = 2.6, sides = 5, color = c.white },
      s.cylinder { pos = { 0, 2.8, 0 }, rot = { 90, 0, 0 }, radius = 0.55, height = 0.12, center = true,
        color = color },
      s.panel { pos = { 0, 2.58, 0.08 }, size = { 0.66, 0.46 }, corner = 0.08, color = c.white },
      s.panel { pos = { 0, 2.8, 0.1 }, size = { 0.52, 0.17 }, color = color } }),
    s.box { pos = { 0.6, -0.3, -0.1 }, size = { 6.8, 0.34, 2 }, color = c.kerb, shadow = false },
  }
end

return function(site, setting)
  local style = setting.street
  site:put(shelter(style.shelter), pavement.x0 - 0.95, plan.busStop[3], { yaw = 90 })
  site:keep(plan.area(plan.grounds.x1, pavement.x0, plan.busStop[3] - 4.5, plan.busStop[3] + 4))
  for z = -108, 132, STRETCH do
    if site:has_room(pavement.x0 - 0.4, z, 0.3) then
      site:put(style.lamp, pavement.x0 - 0.3, z, { yaw = 90, room = 0.5 })
    end
    site:put(style.lamp, areas.roadway.x1 - 0.4, z + STRETCH / 2, { yaw = 270 })
  end

  site:add(markings(style, setting.paving))
  local length = stretch(style, setting.paving)
  for z = FIRST, LAST, STRETCH do site:put(length, 0, z, { y = 0 }) end
end
