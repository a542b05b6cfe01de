-- Shapes, ways to place them, and model(), which merges them into an object's mesh. docs/content.md lists the
-- keys of each shape. A place is { x, y, z }, or { x, z } on the ground.
local shapes = {}

local function copy(original)
  local result = {}
  for key, value in pairs(original) do result[key] = value end
  return result
end

local function point(place) return #place == 2 and { place[1], 0, place[2] } or place end

-- What is repeated is a shape, or a function that makes one from the number of the repeat.
local function made(thing, ...)
  if type(thing) == "function" then return thing(...) or false end
  return thing
end

for _, kind in ipairs { "box", "cylinder", "cone", "sphere", "dome", "ring", "torus", "lathe", "extrude",
  "tube",
  "sheet", "polygon", "polyline", "disc", "arc" } do
  shapes[kind] = function(keys)
    local shape = copy(keys)
    shape.shape = kind
    shape.pos = keys.pos and point(keys.pos)
    return shape
  end
end

-- Outlines --------------------------------------------------------------------------------------------------

-- A rectangle round the origin, its corners rounded in `steps` (3) if it has a radius.
function shapes.rectangle(width, depth, radius, steps)
  radius = radius or 0
  steps = radius > 0 and (steps or 3) or 0
  local outline = {}
  for quarter, corner in ipairs { { 1, 1 }, { -1, 1 }, { -1, -1 }, { 1, -1 } } do
    local x, z = corner[1] * (width / 2 - radius), corner[2] * (depth / 2 - radius)
    for step = 0, steps do
      local angle = (quarter - 1 + step / math.max(steps, 1)) * math.pi / 2
      outline[#outline + 1] = { x + radius * math.cos(angle), z + radius * math.sin(angle) }
    end
  end
  return outline
end

-- `count` corners round the origin, the first on +z, taking the radii in turn: a star with two, else a
-- polygon.
function shapes.star(count, ...)
  local radii, outline = { ... }, {}
  for i = 0, count - 1 do
    local angle, radius = 2 * math.pi * i / count, radii[i % #radii + 1]
    outline[i + 1] = { radius * math.sin(angle), radius * math.cos(angle) }
  end
  return outline
end

-- Shapes made of others -------------------------------------------------------------------------------------

-- Gives `keys`, without `size` and `corner`, the outline of a rectangle of size = { width, depth }.
local function outlined(keys, name)
  local shape = copy(keys)
  shape[name], shape.size, shape.corner = shapes.rectangle(keys.size[1], keys.size[2], keys.corner), nil, nil
  return shape
end

-- A flat rectangle: size = { width, depth }, and `corner` rounds it.
function shapes.patch(keys) return shapes.polygon(outlined(keys, "outline")) end

-- The same with a `height`: a floor, a platform, a rounded building.
function shapes.slab(keys) return shapes.extrude(outlined(keys, "outline")) end

-- The line round such a rectangle, of a `width`.
function shapes.frame(keys)
  local line = outlined(keys, "points")
  line.closed = true
  return shapes.polyline(line)
end

-- An upright outline of { x, y } points, `depth` thick along z: a gable, a ramp, the side of a car, a sign.
function shapes.cutout(keys)
  local shape = copy(keys)
  shape.height, shape.center, shape.rot, shape.depth, shape.pos, shape.scale = keys.depth, true, { -90, 0, 0 }
  return { pos = keys.pos and point(keys.pos), rot = keys.rot, scale = keys.scale, shapes.extrude(shape) }
end

-- A flat rectangle that stands upright and faces +z, with the middle of its lower edge at `pos`: a window, a
-- door, a poster. size = { width, height }. Set it a centimetre or two off its wall.
function shapes.panel(keys)
  local shape = copy(keys)
  shape.pos, shape.rot, shape.scale = { 0, keys.size[2] / 2, 0 }, { 90, 0, 0 }, nil
  return { pos = keys.pos and point(keys.pos), rot = keys.rot, scale = keys.scale, shadow = false,
    shapes.patch(shape) }
end

-- Placing ---------------------------------------------------------------------------------------------------

-- The thing at a place, turned by `yaw` degrees from +z towards +x, and scaled.
function shapes.at(place, thing, yaw, scale)
  return { pos = point(place), rot = yaw and { 0, yaw, 0 }, scale = scale, thing }
end

-- thing(i) for i from 1 to count, as a group.
function shapes.times(count, thing)
  local group = {}
  for i = 1, count do group[i] = made(thing, i) end
  return group
end

-- The thing at each of the places.
function shapes.each(places, thing)
  return shapes.times(#places, function(i) return shapes.at(places[i], made(thing, i)) end)
end

-- The place `amount` of the way from one to another.
function shapes.between(from, to, amount)
  local a, b = point(from), point(to)
  return { a[1] + (b[1] - a[1]) * amount, a[2] + (b[2] - a[2]) * amount, a[3] + (b[3] - a[3]) * amount }
end

-- The level distance from one place to another, and the yaw that turns +x along it.
function shapes.span(from, to)
  local a, b = point(from), point(to)
  local x, z = b[1] - a[1], b[3] - a[3]
  return math.sqrt(x * x + z * z), math.deg(math.atan(-z, x))
end

-- Evenly spaced, the first at `from` and the last at `to`; a single one stands midway.
function shapes.row(count, from, to, thing, yaw)
  return shapes.times(count, function(i)
    local amount = count > 1 and (i - 1) / (count - 1) or 0.5
    return shapes.at(shapes.between(from, to, amount), made(thing, i), yaw)
  end)
end

-- Centred on the origin, with spacing = { x, z }; thing(column, row).
function shapes.grid(columns, rows, spacing, thing)
  return shapes.times(columns * rows, function(i)
    local column, row = (i - 1) % columns + 1, (i - 1) // columns + 1
    local place = { (column - (columns + 1) / 2) * spacing[1], (row - (rows + 1) / 2) * spacing[2] }
    return shapes.at(place, made(thing, column, row))
  end)
end

-- In a circle, each with its +z outwards, the first at `start` degrees.
function shapes.around(count, radius, thing, start)
  return shapes.times(count, function(i)
    return { rot = { 0, (start or 0) + 360 * (i - 1) / count, 0 }, shapes.at({ 0, radius }, made(thing, i)) }
  end)
end

-- At chance places between two corners { x, z }, turned and sized by chance, and `gap` (2) or more apart.
-- Fewer come when there is no room.
function shapes.scatter(count, corner, opposite, thing, gap)
  gap = gap or 2
  local triesEach = 20
  local places, group = {}, {}
  local function isFree(place)
    for _, other in ipairs(places) do
      local x, z = place[1] - other[1], place[2] - other[2]
      if x * x + z * z < gap * gap then return false end
    end
    return true
  end
  for _ = 1, count * triesEach do
    local place = { corner[1] + (opposite[1] - corner[1]) * math.random(),
      corner[2] + (opposite[2] - corner[2]) * math.random() }
    if #places == count then break end
    if isFree(place) then
      places[#places + 1] = place
      group[#places] = shapes.at(place, made(thing, #places), math.random(0, 359), 0.85 + 0.3 * math.random())
    end
  end
  return group
end

-- The thing and its mirror image.
function shapes.mirror_x(thing) return { thing, { scale = { -1, 1, 1 }, thing } } end
function shapes.mirror_z(thing) return { thing, { scale = { 1, 1, -1 }, thing } } end

-- The item of a list for the number i, counting round and round.
function shapes.cycle(list, i) return list[(i - 1) % #list + 1] end

-- Objects ---------------------------------------------------------------------------------------------------

local OBJECT_KEYS = { name = true, tag = true, layer = true, active = true, rot = true, scale = true }

-- An object with one mesh made of the shapes listed. It takes an object's keys, `children` for the objects
-- below it, and `material`; any other key is the mesh's. It throws shadows on y = 0 of its own space and has
-- no faces that look down, unless `shadow`, `ground` or `bottom` say otherwise.
function shapes.model(keys)
  local object, mesh = copy(keys.children or {}), { shadow = true, bottom = false }
  for key, value in pairs(keys) do
    if OBJECT_KEYS[key] then object[key] = value else mesh[key] = value end
  end
  mesh.pos, mesh.children, mesh.components, mesh.material = nil, nil, nil, nil
  object.pos = keys.pos and point(keys.pos)
  object.components = { { "MeshRenderer", mesh = mesh, material = keys.material },
    table.unpack(keys.components or {}) }
  return object
end

-- A copy of an object with some keys changed. Copies of a model share its mesh.
function shapes.instance(object, keys)
  local result = copy(object)
  for key, value in pairs(keys) do result[key] = key == "pos" and point(value) or value end
  return result
end

return shapes
