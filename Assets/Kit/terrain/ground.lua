-- The land, and the paths with their paving, kerbs and plazas. A paving is { pattern, color, accents, kerb,
-- mosaic, glow }: one of PATTERNS in the `accents` on `color`, three colours for the plazas, and whether
-- kerbs and mosaics are lit.
local areas = require "Kit.terrain.areas"
local plan = require "Kit.plan"
local s = require "Kit.shapes"
local scenery = require "Kit.terrain.scenery"

local LAWN, PATH = plan.height.lawn, plan.height.path
local LAYER = 0.01
local STRIPE_WIDTH, KERB_WIDTH, PATCHES = 3, 0.3, 70

-- Each calls lay(x0, x1, z0, z1, accent) for the stones of an area. They follow the world's grid, so that a
-- pattern runs on from one path into the next.
local PATTERNS = {}

local function each_cell(area, width, depth, visit)
  for column = area.x0 // width, math.ceil(area.x1 / width) - 1 do
    for row = area.z0 // depth, math.ceil(area.z1 / depth) - 1 do
      visit(column * width, row * depth, math.tointeger(column), math.tointeger(row))
    end
  end
end

function PATTERNS.flagstones(area, lay)
  each_cell(area, 1.5, 1, function(x, z, _, row)
    local left = x + row % 2 * 0.75
    if math.random() < 0.45 then lay(left + 0.06, left + 1.44, z + 0.06, z + 0.94, math.random(6)) end
  end)
end

function PATTERNS.planks(area, lay)
  local alongX = area.width > area.depth
  each_cell(area, alongX and 0.75 or 100, alongX and 100 or 0.75, function(x, z)
    lay(x, x + (alongX and 0.66 or 100), z, z + (alongX and 100 or 0.66), math.random(6))
  end)
end

function PATTERNS.inlay(area, lay)
  each_cell(area, 2, 2, function(x, z, column, row)
    lay(x + 0.07, x + 1.93, z + 0.07, z + 1.93, (column + row) % 2 + 1)
  end)
end

local function paved(area, paving)
  local stones = { areas.flat(area, PATH, paving.color) }
  PATTERNS[paving.pattern](area, function(x0, x1, z0, z1, accent)
    local stone = areas.overlap(area, { x0 = x0, x1 = x1, z0 = z0, z1 = z1 })
    if stone then table.insert(stones, 1, areas.flat(stone, PATH + LAYER,
      s.cycle(paving.accents, accent))) end
  end)
  return stones
end

local function plaza(radius, paving)
  local rim, field, star = table.unpack(paving.mosaic)
  local function at(layer) return { 0, PATH + (1 + layer) * LAYER, 0 } end
  local dot = s.polygon { pos = at(2), outline = s.star(4, 0.34, 0.26), color = star }
  return {
    s.disc { pos = at(1), radius = radius, sides = 32, color = field },
    { glow = paving.glow,
      s.arc { pos = at(2), radius = radius, width = 0.45, sides = 32, color = rim },
      s.arc { pos = at(2), radius = radius * 0.66, width = 0.16, sides = 32, color = rim },
      s.around(16, radius * 0.81, dot),
      s.polygon { pos = at(2), rot = { 0, 45, 0 }, outline = s.star(8, radius * 0.46, 0.8), color = rim },
      s.polygon { pos = at(3), outline = s.star(8, radius * 0.62, 0.8), color = star },
      s.disc { pos = at(4), radius = 0.45, sides = 10, color = field } },
  }
end

local function paths(paving)
  local names = {}
  for name in pairs(plan.paths) do table.insert(names, name) end
  table.sort(names)
  local forecourt = plan.forecourt
  local all = { plan.area(forecourt.x0, plan.pavement.x0, forecourt.z0, forecourt.z1) }
  for _, name in ipairs(names) do table.insert(all, plan.paths[name]) end

  local shapes, covered = {}, {}
  local open = { plan.pavement, plan.lockers, table.unpack(all) }
  for _, place in ipairs(areas.plazas) do
    table.insert(shapes, s.at({ place.x, place.z }, plaza(place.radius, paving)))
    table.insert(open, areas.around(place.x, place.z, place.radius * 0.85))
  end
  for _, path in ipairs(all) do
    for _, piece in ipairs(areas.without(path, covered)) do table.insert(shapes, paved(piece, paving)) end
    table.insert(covered, path)
    for _, side in ipairs(areas.border(path, KERB_WIDTH)) do
      for _, kerb in ipairs(areas.without(side, open)) do
        table.insert(shapes, s.box { pos = { kerb.x, LAWN, kerb.z }, size = { kerb.width, 0.11, kerb.depth },
          color = paving.kerb, glow = paving.glow })
      end
    end
  end
  return shapes
end

local function land(colors)
  local grounds, shapes = plan.grounds, {}
  for z = grounds.z0, grounds.z1 - STRIPE_WIDTH, STRIPE_WIDTH do
    local color = #shapes % 2 == 0 and colors.stripe or colors.color
    table.insert(shapes, areas.flat(plan.area(grounds.x0, grounds.x1, z, z + STRIPE_WIDTH), LAWN, color))
  end
  local country = plan.area(areas.world.x0, colors.shore or areas.world.x1, areas.world.z0, areas.world.z1)
  for _, piece in ipairs(areas.without(country, { grounds, areas.roadway })) do
    table.insert(shapes, areas.flat(piece, LAWN, colors.outside))
  end
  for i = 1, colors.patches and PATCHES or 0 do
    local place = { grounds.x0 + grounds.width * math.random(), LAWN + LAYER * (1 + i % #colors.patches) / 2,
    grounds.z0 + grounds.depth * math.random() }
    table.insert(shapes, 1, s.polygon { pos = place, outline = scenery.blob(2 + 2 * math.random()),
      color = s.cycle(colors.patches, i) })
  end
  return shapes
end

return function(site, setting)
  site:add(s.model { name = "Paths", shadow = false, paths(setting.paving) })
  site:add(s.model { name = "Land", shadow = false,
    type(setting.land) == "function" and setting.land() or land(setting.land) })
end
