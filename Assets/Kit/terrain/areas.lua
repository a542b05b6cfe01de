-- The places that only the terrain knows of, and sums with the rectangles of Kit.plan.
local plan = require "Kit.plan"
local s = require "Kit.shapes"

local areas = {}

-- Far more than the camera can see from anywhere.
areas.world = plan.area(-400, 400, -400, 400)
areas.farPavement = plan.area(plan.street.x1, plan.street.x1 + 2.5, areas.world.z0, areas.world.z1)
-- The street with both its pavements.
areas.roadway = plan.area(plan.pavement.x0, areas.farPavement.x1, areas.world.z0, areas.world.z1)

local promenade = plan.paths.promenade
areas.plazas = {
  { x = plan.paths.frontAvenue.x, z = promenade.z, radius = 4.7 },
  { x = plan.paths.backAvenue.x, z = promenade.z, radius = 3.9 },
}

function areas.around(x, z, reach) return plan.area(x - reach, x + reach, z - reach, z + reach) end

-- What two areas share, or nil.
function areas.overlap(a, b)
  local x0, x1, z0, z1 = math.max(a.x0, b.x0), math.min(a.x1, b.x1), math.max(a.z0, b.z0),
    math.min(a.z1, b.z1)
  return x1 - x0 > 0.01 and z1 - z0 > 0.01 and plan.area(x0, x1, z0, z1) or nil
end

-- The four rectangles between an area and another inside it; some may be empty.
local function frame(outer, inner)
  return {
    plan.area(outer.x0, inner.x0, outer.z0, outer.z1), plan.area(inner.x1, outer.x1, outer.z0, outer.z1),
    plan.area(inner.x0, inner.x1, outer.z0, inner.z0), plan.area(inner.x0, inner.x1, inner.z1, outer.z1),
  }
end

-- The strips of a width round an area.
function areas.border(area, width)
  return frame(plan.area(area.x0 - width, area.x1 + width, area.z0 - width, area.z1 + width), area)
end

-- The rectangles that are left of an area when the holes are cut from it.
function areas.without(area, holes)
  local pieces = { area }
  for _, hole in ipairs(holes) do
    local left = {}
    for _, piece in ipairs(pieces) do
      local cut = areas.overlap(piece, hole)
      for _, part in ipairs(cut and frame(piece, cut) or { piece }) do
        if part.width > 0.01 and part.depth > 0.01 then table.insert(left, part) end
      end
    end
    pieces = left
  end
  return pieces
end

-- The area as a flat shape at a height.
function areas.flat(area, y, color)
  return s.polygon { pos = { 0, y, 0 }, color = color, outline = {
    { area.x0, area.z0 }, { area.x1, area.z0 }, { area.x1, area.z1 }, { area.x0, area.z1 } } }
end

return areas
