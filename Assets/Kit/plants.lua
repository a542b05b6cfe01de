-- Trees, bushes and flowers. Each function returns shapes that stand on the origin; Kit.props offers them
-- too.
local c = require "Kit.palette"
local s = require "Kit.shapes"

local plants = {}

local function trunk(radius, height, color)
  return s.cylinder { radius = radius, topRadius = radius * 0.65, height = height, sides = 5,
    color = color or c.bark }
end

-- A faceted ball of leaves, dark below and sunlit above.
local function foliage(pos, radius, color, sides, rings)
  local width = type(radius) == "table" and radius[1] or radius
  return s.sphere { pos = pos, radius = radius, sides = sides or 7, rings = rings or 4, rough = width * 0.09,
    color = c.shade(color, 0.14), fade = c.mix(color, c.yellow, 0.22) }
end

-- A broad tree, 4.6 m tall. { color }: c.blossom and c.autumn suit it too.
function plants.tree(options)
  local color = options and options.color or c.leaf
  return {
    trunk(0.27, 2.2),
    foliage({ -0.1, 3.3, 0 }, { 1.5, 1.3, 1.5 }, color, 8, 5),
    foliage({ 1, 2.55, -0.35 }, 1.05, color),
    foliage({ -0.2, 2.3, 1 }, 0.95, c.tint(color, 0.06), 6),
  }
end

-- A ball on a stem, 3.2 m tall, for streets and rows. { color, fruit }: `fruit` is a colour.
function plants.round_tree(options)
  options = options or {}
  local function fruit(i)
    return s.sphere { pos = { 0, 2.35 + i % 2 * 0.45, -(i % 2) * 0.16 }, radius = 0.17, sides = 4, rings = 2,
      color = options.fruit, shadow = false }
  end
  return {
    trunk(0.17, 1.5),
    foliage({ 0, 2.2, 0 }, 1.05, options.color or c.lightLeaf, 7, 5),
    options.fruit and s.around(7, 1.02, fruit) or false,
  }
end

-- A slim tree, 5 m tall. { color }
function plants.poplar(options)
  local color = options and options.color or c.mix(c.leaf, c.darkLeaf)
  return {
    trunk(0.18, 1),
    s.lathe { profile = { { 0.35, 0.7 }, { 0.85, 1.6 }, { 0.8, 2.8 }, { 0.45, 4.1 }, { 0, 5 } }, sides = 7,
      rough = 0.07, color = c.shade(color, 0.12), fade = c.mix(color, c.lightLeaf) },
  }
end

-- A fir, 5 m tall. { color, snow }
function plants.pine(options)
  options = options or {}
  local color = options.color or c.darkLeaf
  local tip = options.snow and c.snow or c.mix(color, c.lightLeaf, 0.55)
  return {
    trunk(0.22, 1.1),
    s.times(3, function(tier)
      return s.cone { pos = { 0, tier * 1.1 - 0.3, 0 }, rot = { 0, tier * 25, 0 }, radius = 1.9 - tier * 0.36,
        height = 2, sides = 7, color = c.mix(color, tip, tier * 0.1 - 0.1), fade = tip }
    end),
  }
end

-- A leaning palm, 5 m tall. { color }
function plants.palm(options)
  local color = options and options.color or c.leaf
  local function frond(i)
    local rib, tip = { 0, 0.6, 1.05 }, { 0, -0.35 + i % 2 * 0.35, 2.25 }
    local edge = { 0.5, 0.3, 1.1 }
    return { shadow = "hull", color = i % 2 == 0 and color or c.mix(color, c.lightLeaf),
      s.mirror_x { s.sheet { points = { { 0, 0, 0 }, rib, edge } },
        s.sheet { points = { rib, tip, edge } } } }
  end
  local stem = { { 0, 0, 0 }, { 0.05, 1.1, 0 }, { 0.2, 2.2, 0 }, { 0.45, 3.3, 0 }, { 0.8, 4.4, 0 } }
  return {
    s.tube { points = stem, radius = 0.26, endRadius = 0.15, sides = 5, color = c.wood,
      stripe = c.shade(c.wood, 0.12) },
    s.at(stem[#stem], {
      s.around(7, 0, frond),
      s.sphere { pos = { 0, -0.15, 0 }, radius = 0.32, sides = 5, rings = 3, color = c.darkWood },
    }),
  }
end

-- One blossom that looks up.
local function blossom(color, radius)
  return s.cone { radius = radius, height = radius * 0.5, sides = 5, color = color, fade = c.tint(color, 0.6),
    shadow = false }
end

-- 1.5 m across. { color, flowers }: `flowers` is a colour.
function plants.bush(options)
  options = options or {}
  local color = options.color or c.leaf
  local spots = { { 0.1, 0.9, 0.05 }, { 0.45, 0.7, 0.25 }, { -0.1, 0.72, 0.45 }, { -0.35, 0.76, -0.15 },
    { 0.62, 0.58, -0.4 } }
  return {
    shadow = "hull",
    foliage({ 0, 0.35, 0 }, { 0.68, 0.58, 0.68 }, color, 6),
    foliage({ 0.52, 0.22, -0.38 }, 0.42, c.mix(color, c.lightLeaf, 0.3), 5, 3),
    options.flowers and s.each(spots, blossom(options.flowers, 0.15)) or false,
  }
end

-- A clipped hedge between two places. { from, to, height, width, color }
function plants.hedge(options)
  local length, yaw = s.span(options.from, options.to)
  local color = options.color or c.mix(c.leaf, c.darkLeaf, 0.4)
  local pieces = math.max(1, math.floor(length / 2.2 + 0.5))
  local step = length / pieces
  return s.at(s.between(options.from, options.to, 0.5), {
    shadow = "hull",
    s.row(pieces, { (step - length) / 2, 0 }, { (length - step) / 2, 0 }, function(i)
      return s.box { size = { step + 0.2, (options.height or 0.95) + i % 2 * 0.06,
        (options.width or 0.8) + i % 2 * 0.04 },
        bevel = 0.2, color = c.shade(color, 0.1), fade = c.mix(color, c.lightLeaf, 0.3 + i % 2 * 0.12) }
    end),
  }, yaw)
end

-- A few blades, to break up a lawn. { color }
function plants.tuft(options)
  local color = options and options.color or c.leaf
  return s.around(3, 0.07, s.cone { rot = { 24, 0, 0 }, radius = 0.09, height = 0.4, sides = 3, color = color,
    fade = c.lightLeaf, shadow = false })
end

-- A clump 0.9 m across. { color }
function plants.flowers(options)
  local color = options and options.color or c.pink
  return {
    s.dome { radius = { 0.45, 0.26, 0.45 }, sides = 5, rings = 2, color = c.darkLeaf, fade = c.leaf,
      shadow = false },
    s.around(3, 0.23, function(i) return s.at({ 0, 0.2 + i * 0.035, 0 }, blossom(color, 0.17)) end),
  }
end

-- A bed with a kerb. { size = { width, depth }, colors, edge }
function plants.flower_bed(options)
  options = options or {}
  local size, colors = options.size or { 3, 1.4 }, options.colors or { c.red, c.yellow, c.pink, c.white }
  local columns, rows = math.max(1, (size[1] - 0.2) // 0.5), math.max(1, (size[2] - 0.2) // 0.5)
  return {
    s.box { size = { size[1], 0.28, size[2] }, bevel = 0.07, color = options.edge or c.kerb },
    s.box { pos = { 0, 0.25, 0 }, size = { size[1] - 0.3, 0.16, size[2] - 0.3 }, taper = 0.92,
      color = c.darkLeaf,
      shadow = false },
    s.grid(columns, rows, { (size[1] - 0.35) / columns, (size[2] - 0.35) / rows }, function(column, row)
      local place = { (row % 2 - 0.5) * 0.1, 0.44 + (column + row) % 2 * 0.07, (column % 2 - 0.5) * 0.1 }
      return s.at(place, blossom(s.cycle(colors, (column + 1) // 2 + row), 0.2), column * 40)
    end),
  }
end

-- A pot with a clipped shrub, 1.5 m tall. { color, leaves }
function plants.planter(options)
  options = options or {}
  return {
    s.cylinder { radius = 0.3, topRadius = 0.44, height = 0.55, sides = 6, color = options.color or c.clay,
      top = c.darkWood },
    foliage({ 0, 1, 0 }, 0.52, options.leaves or c.leaf, 6),
  }
end

-- 1.5 m across. { color }
function plants.rock(options)
  local color = options and options.color or c.stone
  local function boulder(pos, radius)
    return s.dome { pos = pos, radius = radius, sides = 5, rings = 2, rough = radius[1] * 0.13, color = color,
      fade = c.tint(color) }
  end
  return { shadow = "hull", boulder({ 0, -0.12, 0 }, { 0.75, 0.75, 0.6 }),
    boulder({ 0.6, -0.1, 0.4 }, { 0.4, 0.4, 0.35 }) }
end

return plants
