-- The pistes on a lawn, in a school's courtyard, in the masters' hall, and before a palace.

local c = require "Kit.palette"
local fittings = require "Kit.sports.fittings"
local pistes = require "GameMain.Sports.Fencing.piste"
local plan = require "Kit.plan"
local props = require "Kit.props"
local s = require "Kit.shapes"
local sport = require "GameMain.Sports.Fencing.sport"

local FLOOR, BACK = plan.area(sport.front, 10.2, -10.4, 10.2), -10

local function near_sides(style, color, height)
  return props.fence { points = { { sport.front, FLOOR.z1 }, { FLOOR.x1, FLOOR.z1 }, { FLOOR.x1, BACK } }, style = style,
    color = color, height = height }
end

local function chequers(light, dark)
  local across, along = 9, 10
  local size = { FLOOR.width / across, FLOOR.depth / along }
  return { pos = FLOOR.center, shadow = false, s.grid(across, along, size, function(column, row)
    return s.patch { size = size, color = (column + row) % 2 == 0 and light or dark }
  end) }
end

-- Two crossed swords on a shield, for a wall on z = 0.
local function arms(color, metal)
  local sword = { rot = { 0, 0, 40 }, color = metal,
    s.box { pos = { 0, -1.3, 0.24 }, size = { 0.13, 3, 0.06 }, taper = 0.3 },
    s.box { pos = { 0, -0.95, 0.24 }, size = { 0.6, 0.14, 0.1 }, color = c.gold } }
  return { shadow = false, s.mirror_x(sword),
    s.cutout { outline = { { -0.95, 1 }, { 0.95, 1 }, { 0.95, -0.2 }, { 0, -1.25 }, { -0.95, -0.2 } }, depth = 0.3, color = color } }
end

local function hanging(color, top, length)
  return s.sheet { color = color, shadow = false, points = { { -0.55, top, 0 }, { 0.55, top, 0 },
    { 0.55, top - length, 0 }, { 0, top - length - 0.5, 0 }, { -0.55, top - length, 0 } } }
end

-- The club's arms on a board between two posts, high enough to be seen over the benches before it.
local function club_board()
  local post = s.box { size = { 0.22, 3.9, 0.22 }, color = c.wood, top = c.darkWood }
  return { s.mirror_x(s.at({ 1.6, 0 }, post)),
    s.box { pos = { 0, 2, 0 }, size = { 3.1, 1.8, 0.14 }, bevel = 0.04, color = c.cream, top = c.wood },
    s.at({ 0, 2.9, 0.1 }, arms(c.red, c.steel), 0, 0.6) }
end

local function lawn()
  local POLES = { { -6.8, 3.4, BACK + 0.5 }, { 9, 3.4, BACK + 0.5 } }
  return sport:stage {
    fence = { style = "picket", color = c.white, posts = c.wood }, paving = c.sand,
    bounce = near_sides("picket", c.white, 0.7),
    children = pistes { strip = c.mix(c.dirt, c.sand, 0.5), ends = c.mix(c.dirt, c.clay, 0.25), chalk = c.cream },
    fittings.bands(FLOOR, 0, 8, "x", { c.grass, c.lawn }),
    s.row(8, { -6.8, BACK }, { 9.4, BACK }, props.bush()), s.at({ 8.9, -8.2 }, props.tree()),
    s.at({ 1.9, BACK + 0.7 }, club_board()),
    s.each(POLES, function(i) return props.banner { height = 3.6, color = s.cycle({ c.red, c.purple }, i) } end),
    props.bunting { from = POLES[1], to = POLES[2], sag = 0.6 },
  }
end

local function school()
  return sport:stage {
    fence = { style = "iron", height = 1.2 }, stands = { color = c.purple },
    bounce = near_sides("boards", c.purple, 0.55),
    children = pistes { strip = c.steel, ends = c.slate, chalk = c.wood },
    fittings.bands(FLOOR, 0, 14, "z", { c.lightWood, c.mix(c.lightWood, c.wood, 0.3) }),
    s.at({ FLOOR.x, BACK }, {
      s.box { size = { FLOOR.width, 4.2, 0.7 }, color = c.cream },
      s.at({ 0, 4.2, 0 }, props.roof { size = { FLOOR.width, 1.2 }, height = 0.7, color = c.brick }),
      s.mirror_x(s.row(2, { 3.6, 2.2, 0.35 }, { 6.8, 2.2, 0.35 }, props.window { size = { 1.5, 1.5 }, frame = c.darkWood })),
      s.at({ 0, 3.1, 0.4 }, arms(c.purple, c.steel), 0, 0.7) }),
  }
end

local function column(height, color)
  return s.lathe { sides = 8, color = c.white, stripe = c.silver, top = color,
    profile = { { 0.6, 0 }, { 0.42, 0.4 }, { 0.36, height - 0.4 }, { 0.6, height } } }
end

local function hall()
  return sport:stage {
    fence = { style = "iron" }, paving = c.silver, stands = { colors = { c.navy, c.purple } },
    bounce = near_sides("boards", c.navy, 0.75),
    children = pistes { strip = c.blue, ends = c.navy, edge = c.white, lamps = true, chalk = c.slate },
    chequers(c.silver, c.stone),
    s.at({ FLOOR.x, BACK }, {
      s.box { size = { FLOOR.width, 5.2, 0.5 }, color = c.stone },
      s.row(6, { -8.2, 0.55 }, { 8.2, 0.55 }, column(5.2)),
      s.row(5, { -6.56, 0.3 }, { 6.56, 0.3 }, function(i) return hanging(i % 2 == 0 and c.gold or c.navy, 5, 1.9) end),
      s.box { pos = { 0, 5.2, 0.3 }, size = { FLOOR.width, 0.5, 1.5 }, color = c.white },
      s.cutout { pos = { 0, 5.7, 0.3 }, outline = { { -5, 0 }, { 5, 0 }, { 0, 2.3 } }, depth = 1.2, color = c.white },
      s.at({ 0, 6.5, 0.9 }, arms(c.navy, c.steel), 0, 0.6) }),
  }
end

local function palace()
  local tower = { shadow = "hull",
    s.cylinder { radius = 1.35, height = 7.4, sides = 10, color = c.white },
    s.cylinder { pos = { 0, 7, 0 }, radius = 1.55, height = 0.5, sides = 10, color = c.gold },
    s.cone { pos = { 0, 7.5, 0 }, radius = 1.7, height = 3.2, sides = 10, color = c.purple, stripe = c.shade(c.purple, 0.15) },
    s.sphere { pos = { 0, 10.8, 0 }, radius = 0.25, sides = 6, rings = 3, color = c.gold },
    s.at({ 0, 0 }, s.panel { pos = { 0, 4.6, 1.36 }, size = { 0.6, 1.4 }, color = c.lamplight, glow = true }, 36) }
  return sport:stage {
    fence = { style = "rope" }, paving = c.kerb, stands = { colors = { c.maroon, c.gold }, frame = c.white },
    bounce = near_sides("boards", c.gold, 0.75),
    children = pistes { strip = c.purple, ends = c.maroon, edge = c.yellow, glow = true, lamps = true, chalk = c.gold },
    chequers(c.white, c.mix(c.purple, c.white, 0.72)),
    s.at({ FLOOR.x, BACK }, {
      s.box { size = { FLOOR.width - 3, 6.2, 0.8 }, color = c.cream, fade = c.white },
      s.row(9, { -6, 6.2, 0 }, { 6, 6.2, 0 }, s.box { size = { 0.8, 0.7, 0.8 }, color = c.white, top = c.gold }),
      s.mirror_x(s.row(2, { 3, 0.45 }, { 5.2, 0.45 }, hanging(c.purple, 5.8, 2.4))),
      s.cylinder { pos = { 0, 6, 0.1 }, rot = { 90, 0, 0 }, radius = 2.2, height = 1, center = true, sides = 14, color = c.gold },
      s.at({ 0, 6, 0.6 }, arms(c.purple, c.white), 0, 1.05),
      s.mirror_x(s.at({ 7.7, 0.8 }, tower)) }),
  }
end

return { lawn, school, hall, palace }
