-- The office: a clubhouse with a portico and a clock tower, on a terrace. It is built facing +z, and turned
-- to face the entrance.

local c, s, props = require "Kit.palette", require "Kit.shapes", require "Kit.props"
local plan = require "Kit.plan"

local WIDTH, HEIGHT, DEPTH = 8.6, 5.4, 5.6
local BACK = -5
local FRONT, MIDDLE = BACK + DEPTH, BACK + DEPTH / 2
local WALL, ROOF, TRIM = c.cream, c.blue, c.white
local FLOOR, STOREY = 0.3, 2.6

local function window(floor, has_awning)
  local sill = FLOOR + 0.8 + (floor - 1) * STOREY
  return { s.at({ 0, sill, 0 }, props.window { size = { 0.9, 1.25 } }),
    has_awning and s.at({ 0, sill + 1.55, 0 },
      props.awning { width = 1.3, depth = 0.6, drop = 0.35, color = c.coral }) or {} }
end

local function bay() return { window(1, true), window(2) } end

local hall = { pos = { 0, 0, MIDDLE }, shadow = "hull",
  s.box { size = { WIDTH, HEIGHT, DEPTH }, color = WALL },
  s.box { size = { WIDTH + 0.16, 0.75, DEPTH + 0.16 }, color = c.brick },
  s.box { pos = { 0, FLOOR + STOREY, 0 }, size = { WIDTH + 0.2, 0.18, DEPTH + 0.2 }, color = TRIM },
  s.grid(2, 2, { WIDTH - 0.3, DEPTH - 0.3 }, s.box { size = { 0.5, HEIGHT, 0.5 }, color = TRIM }),
  s.at({ 0, HEIGHT, 0 }, props.roof { size = { WIDTH, DEPTH }, style = "hip", height = 1.7, color = ROOF }),
  s.mirror_x(s.at({ 3, DEPTH / 2 }, bay())),
  s.around(2, 0, s.row(3, { -1.6, WIDTH / 2 }, { 1.6, WIDTH / 2 }, bay()), 90),
}

local column = { color = TRIM,
  s.box { size = { 0.55, 0.25, 0.55 } },
  s.cylinder { radius = 0.21, topRadius = 0.17, height = 4.1, sides = 8, smooth = true },
  s.box { pos = { 0, 3.9, 0 }, size = { 0.5, 0.2, 0.5 } },
}

local portico = { pos = { 0, FLOOR, FRONT },
  s.at({ 0, 0, 0 }, props.door { size = { 1.5, 2.2 }, color = c.maroon, frame = c.gold }),
  s.at({ 0, -FLOOR, 0 }, window(2)),
  s.row(4, { -1.75, 1.3 }, { 1.75, 1.3 }, function(i)
    return s.at({ ({ 0, -0.3, 0.3, 0 })[i], 0 }, column)
  end),
  s.box { pos = { 0, 4.1, 0.75 }, size = { 4.2, 0.45, 1.7 }, color = TRIM },
  { pos = { 0, 4.55, 0 }, rot = { 0, 90, 0 },
    props.roof { size = { 3.1, 4 }, style = "gable", height = 1.3, color = ROOF, wall = WALL } },
  s.cutout { pos = { 0, 5.05, 1.6 }, outline = s.star(10, 0.42, 0.18), depth = 0.1, color = c.gold },
}

local clock = { pos = { 0, 1.95, 0.96 }, rot = { 90, 0, 0 }, shadow = false,
  s.cylinder { radius = 0.72, height = 0.06, sides = 16, color = c.gold },
  s.disc { pos = { 0, 0.08, 0 }, radius = 0.58, sides = 16, color = c.white, glow = true },
  s.polyline { pos = { 0, 0.1, 0 }, points = { { 0, -0.46 }, { 0, 0 }, { -0.3, 0.12 } }, width = 0.09,
    color = c.navy },
}

local tower = { pos = { 0, HEIGHT + 0.5, MIDDLE }, shadow = false,
  s.box { size = { 1.9, 2.9, 1.9 }, color = WALL },
  s.around(4, 0, clock),
  s.box { pos = { 0, 2.85, 0 }, size = { 2.3, 0.2, 2.3 }, color = TRIM },
  s.cone { pos = { 0, 3.05, 0 }, rot = { 0, 45, 0 }, radius = 1.6, height = 1.5, sides = 4, color = c.coral },
  s.sphere { pos = { 0, 4.6, 0 }, radius = 0.18, color = c.gold },
  s.at({ 0, 4.4, 0 }, props.pennant { color = c.gold, height = 1.5 }),
}

local steps = s.times(2, function(i)
  return s.box { pos = { 0, FRONT + 0.6 }, size = { 5.4 - 0.5 * i, FLOOR * i / 2, 3.6 - 0.6 * i },
    color = c.kerb,
    shadow = false }
end)

local terrace = {
  s.slab { pos = { 0, -0.06, 0 }, size = { plan.office.depth - 0.6, plan.office.width - 0.6 }, corner = 1,
    height = 0.1, color = c.kerb, top = c.paving, shadow = false },
  s.patch { pos = { 0, 0.06, FRONT + 3.6 }, size = { 1.6, 3 }, color = c.red, shadow = false },
  s.mirror_x {
    s.at({ 3.6, 0.04, 4.4 }, props.flower_bed { size = { 2.6, 1.3 } }),
    s.at({ 3.3, 0.04, FRONT + 1 }, props.planter()),
    s.at({ 1.6, 0.04, 5 }, props.lamp { color = c.navy }, 0, 0.8),
  },
  s.at({ -5.05, 0.04, MIDDLE }, props.bench(), -90),
  s.at({ -4.9, 0.04, 2 }, props.round_tree { color = c.blossom }),
  s.at({ 4.9, 0.04, 2 }, props.round_tree { color = c.blossom }),
}

return { name = "Administration",
  s.model { name = "Office", pos = plan.office.center, rot = { 0, 90, 0 },
    components = {
      { "BoxCollider", center = { 0, 3.5, MIDDLE + 1 }, size = { WIDTH + 1, 7, DEPTH + 3 } },
      "ModelClickGroups",
      "AdministrationClickEventer",
    },
    terrace, steps, hall, portico, tower,
  },
}
