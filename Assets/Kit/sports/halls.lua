-- The parts of the grand buildings behind the sports. Each function returns shapes that stand on the origin
-- and face +z.

local c = require "Kit.palette"
local props = require "Kit.props"
local s = require "Kit.shapes"

local halls = {}

-- A round tower under a pointed roof. { radius, height, color, roof, spire = the roof's height }
function halls.tower(options)
  local radius, height, roof = options.radius, options.height, options.roof
  local spire = options.spire or radius * 2
  local slit = s.panel { pos = { 0, height - 2.6, 0 }, size = { 0.4, 1 }, color = c.navy }
  return {
    { shadow = "hull",
      s.lathe { sides = 8, color = c.shade(options.color, 0.06), fade = c.white,
        profile = { { radius + 0.15, 0 }, { radius, height - 1 }, { radius + 0.3, height - 0.7 },
          { radius + 0.3, height } } },
      s.cone { pos = { 0, height, 0 }, radius = radius + 0.55, height = spire, sides = 8, color = roof,
        stripe = c.tint(roof, 0.2) } },
    s.around(4, radius * 0.94 + 0.04, slit, 0),
    s.at({ 0, height + spire - 0.3, 0 }, props.pennant { color = c.gold, height = 1.4 }, 90),
  }
end

-- A ribbed dome on a drum, with a golden point. { radius, color, drum }
function halls.dome(options)
  local radius, drum = options.radius, options.radius * 0.25
  return { shadow = false,
    s.cylinder { radius = radius * 1.06, height = drum, sides = 12, color = options.drum, top = c.gold },
    s.dome { pos = { 0, drum, 0 }, radius = radius, sides = 12, rings = 3, color = options.color,
      stripe = c.tint(options.color, 0.35) },
    s.cone { pos = { 0, drum + radius - 0.1, 0 }, radius = radius * 0.13, height = radius * 0.6, sides = 4,
      color = c.gold },
  }
end

-- A row of round-headed windows or doorways for a wall on z = 0.
-- { count, width = from the first to the last, size = { width, height }, sill, color, fade, frame }
function halls.arcade(options)
  local function opening(grow, lift, color, fade)
    local half = options.size[1] / 2 + grow
    local spring = options.size[2] - options.size[1] / 2
    local outline = { { half, 0 }, { -half, 0 } }
    for step = 0, 4 do
      local angle = math.pi * step / 4
      table.insert(outline, { -half * math.cos(angle), -spring - half * math.sin(angle) })
    end
    return { pos = { 0, options.sill or 0, lift }, shadow = false,
      s.polygon { rot = { 90, 0, 0 }, outline = outline, color = color, fade = fade } }
  end
  return s.row(options.count, { -options.width / 2, 0 }, { options.width / 2, 0 },
    { opening(0.14, 0.02, options.frame or c.white), opening(0, 0.04, options.color, options.fade) })
end

-- Columns under a gable, before a wall on z = 0. { width, height, depth, columns, roof }
function halls.portico(options)
  local width, height, depth = options.width, options.height, options.depth
  local reach = width / 2 - 0.35
  return { shadow = "hull",
    s.box { pos = { 0, depth / 2 }, size = { width + 0.3, 0.2, depth + 0.4 }, color = c.kerb },
    s.row(options.columns, { -reach, depth - 0.3 }, { reach, depth - 0.3 },
      s.cylinder { radius = 0.22, topRadius = 0.18, height = height, sides = 6, color = c.white }),
    s.box { pos = { 0, height, depth / 2 }, size = { width, 0.3, depth }, color = c.white },
    s.at({ 0, height + 0.3, depth / 2 - 0.6 }, props.roof { size = { depth + 1, width },
      height = width * 0.25, color = options.roof, wall = c.white }, 90),
  }
end

return halls
