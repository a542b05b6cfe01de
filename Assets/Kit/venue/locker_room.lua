-- The building round the lockers. It has no roof and its near walls are low, so that people are seen
-- changing. Where lockers are still to come stands a bench, which they then cover.
--
--   locker_room.build { grade =, wall =, trim =, floor = { two colours }, height =, shapes of its own... }
local c = require "Kit.palette"
local layout = require("Kit.venue.layout").lockers
local plan = require "Kit.plan"
local props = require "Kit.props"
local s = require "Kit.shapes"

local WALL, LOW_WALL, TILE = layout.wall, 0.75, 1.2
local MARKING = plan.height.marking

local locker_room = {}

local function tiles(room, colors)
  local columns, rows = room.width // TILE, room.depth // TILE
  local tile = { room.width / columns, room.depth / rows }
  return { pos = room.center, shadow = false,
    s.box { pos = { 0, -0.08, 0 }, size = { room.width + 0.5, 0.07, room.depth + 0.5 }, color = c.kerb },
    s.grid(columns, rows, tile, function(column, row)
      return s.patch { size = tile, color = s.cycle(colors, column + row) }
    end) }
end

-- Along x, with its inner face towards +z.
local function wall(spec, length, height)
  return { shadow = "hull",
    s.box { size = { length, height, WALL }, color = spec.wall },
    s.box { size = { length + 0.02, math.min(height - 0.4, 0.9), WALL + 0.04 },
      color = c.tint(spec.trim, 0.45) },
    s.box { pos = { 0, height, 0 }, size = { length + 0.1, 0.14, WALL + 0.14 }, color = spec.trim } }
end

local function high_wall(spec, length)
  local reach, count = length / 2 - 1.3, length // 2
  return { wall(spec, length, spec.height),
    s.row(count, { -reach, 1.8, WALL / 2 }, { reach, 1.8, WALL / 2 },
      props.window { size = { 1.1, spec.height - 2.05 } }) }
end

local function pillar(spec, height)
  return { shadow = "hull",
    s.box { size = { 0.55, height, 0.55 }, bevel = 0.05, color = spec.wall },
    s.box { pos = { 0, height, 0 }, size = { 0.7, 0.18, 0.7 }, bevel = 0.05, color = spec.trim } }
end

local function walls(spec, room)
  local door, inset = layout.door, WALL / 2
  local x0, x1, z0, z1 = room.x0 + inset, room.x1 - inset, room.z0 + inset, room.z1 - inset
  local left, right = door.x - door.width / 2, door.x + door.width / 2
  local function front(from, to) return s.at({ (from + to) / 2, z1 }, wall(spec, to - from, LOW_WALL)) end
  local lamp = s.sphere { pos = { 0, 1.85, 0 }, radius = 0.26, sides = 7, rings = 4, color = c.lamplight,
    glow = true }
  return {
    s.at({ room.x, z0 }, high_wall(spec, x1 - x0)),
    s.at({ x0, room.z }, high_wall(spec, z1 - z0), 90),
    s.at({ x1, room.z }, wall(spec, z1 - z0, LOW_WALL), 90),
    front(x0, left), front(right, x1),
    s.each({ { x0, z0 }, { x1, z0 }, { x0, z1 } }, pillar(spec, spec.height + 0.2)),
    s.at({ x1, z1 }, pillar(spec, LOW_WALL + 0.3)),
    s.each({ { left - 0.2, z1 }, { right + 0.2, z1 } }, { pillar(spec, 1.45), lamp }),
  }
end

local function bench(bank, number)
  local length = bank.width - 0.2
  local towel = s.box { size = { 0.42, 0.1, 0.3 }, color = s.cycle({ c.white, c.pink, c.sky }, number) }
  local bag = s.box { size = { 0.62, 0.3, 0.32 }, bevel = 0.1, color = s.cycle(c.festive, number) }
  return { pos = bank.center, shadow = false,
    s.box { pos = { 0, 0.38, 0 }, size = { length, 0.08, 0.44 }, color = c.wood, top = c.lightWood,
      shadow = true },
    s.row(3, { 0.3 - length / 2, 0 }, { length / 2 - 0.3, 0 },
      s.box { size = { 0.12, 0.38, 0.36 }, color = c.slate }),
    s.at({ number % 3 - 1.6, 0.46, 0 }, towel), s.at({ 1.6 - number % 2 * 0.7, 0.46, 0 }, bag) }
end

-- A sports shirt, 1.4 m across and upright: the sign of the place.
function locker_room.shirt(color)
  local outline = {}
  for _, point in ipairs { { 0.2, 1.2 }, { 0.48, 1.14 }, { 0.8, 0.78 }, { 0.56, 0.58 }, { 0.42, 0.72 },
    { 0.42, 0 } } do
    table.insert(outline, point)
    table.insert(outline, 1, { -point[1], point[2] })
  end
  table.insert(outline, 7, { 0, 1.02 })
  return { s.cutout { outline = outline, depth = 0.12, color = color },
    s.at({ 0, 0.28, 0.06 }, props.number { value = 7, color = c.white }, 0, 0.55) }
end

local function washstand(spec)
  local basin = {
    s.cylinder { pos = { 0, 0.8, 0.25 }, radius = 0.2, height = 0.06, sides = 8, color = c.white,
      top = c.water },
    s.panel { pos = { 0, 1.05, 0.02 }, size = { 0.55, 0.62 }, corner = 0.2, color = c.ice },
  }
  return { shadow = false,
    s.box { pos = { 0, 0.25 }, size = { 1.9, 0.8, 0.5 }, color = spec.trim, top = c.white },
    s.row(2, { -0.48, 0 }, { 0.48, 0 }, basin) }
end

-- Kept to the corners, where nobody walks.
local function lobby(spec, room)
  local door, back = layout.door, layout.banks[3].z1
  local front = room.z1 - WALL
  local basket = s.cylinder { radius = 0.26, topRadius = 0.33, height = 0.6, sides = 8, color = c.lightWood,
    top = c.white }
  return {
    s.patch { pos = { door.x, MARKING, room.z1 - 0.6 }, size = { 2, 3.4 }, corner = 0.25, color = spec.trim },
    s.frame { pos = { door.x, 1.5 * MARKING, room.z1 - 0.6 }, size = { 1.6, 3 }, corner = 0.15, width = 0.08,
      color = c.white },
    s.at({ room.x0 + WALL, (front + back) / 2 + 0.4 }, washstand(spec), 90),
    s.at({ room.x1 - 0.85, front - 0.55 }, props.planter { color = c.coral }, 0, 0.85),
    s.row(2, { room.x1 - 2.6, front - 0.5 }, { room.x1 - 1.8, front - 0.5 }, basket),
    s.at({ door.x - 3.6, front - 0.5 }, props.bench { color = spec.trim, frame = c.white }, 180),
  }
end

-- The showers: a roofed wing behind the back wall. { grade, wall, roof, style, height, depth }
function locker_room.wing(options)
  local room = layout.rooms[options.grade]
  local size, height = { room.width, options.depth }, options.height
  return { pos = { room.x, 0, room.z0 - options.depth / 2 },
    s.box { size = { size[1], height, size[2] }, color = options.wall },
    s.box { size = { size[1] + 0.06, 0.5, size[2] }, color = c.stone, shadow = false },
    s.at({ size[1] / 2, 1.2, 0 }, props.window { size = { 1.3, 1.1 } }, 90),
    s.at({ 0, height, -0.25 },
      props.roof { size = size, height = 1.5, style = options.style, color = options.roof,
        wall = options.wall }),
  }
end

-- The shirt on a round board, for the top of a wall.
function locker_room.emblem(rim, shirt)
  return { pos = { 0, 1, 0 }, rot = { -12, 0, 0 }, shadow = "hull",
    s.cutout { outline = s.star(16, 1.15), depth = 0.2, color = rim },
    s.cutout { outline = s.star(16, 0.98), depth = 0.26, color = c.white },
    s.at({ 0, -0.62, 0.14 }, locker_room.shirt(shirt)) }
end

function locker_room.build(spec)
  local room = layout.rooms[spec.grade]
  return s.model {
    children = { { name = "Doorway", pos = { layout.door.x, 0, room.z1 } } },
    components = {
      { "BoxCollider", center = { room.x, 1, room.z }, size = { room.width, 2, room.depth } },
      { "ModelClickGroups" }, { "LockerClickEventer" },
    },
    tiles(room, spec.floor), walls(spec, room), lobby(spec, room),
    s.times(room.banks, function(number) return bench(layout.banks[number], number) end),
    table.unpack(spec),
  }
end

return locker_room
