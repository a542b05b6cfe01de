-- Fences, stands, roofs and the other parts of buildings. Each function returns shapes that stand on the
-- origin and face +z; Kit.props offers them too.
local c = require "Kit.palette"
local s = require "Kit.shapes"

local structures = {}

-- A bar from x = 0 to `length`, its lower edge at `y`.
local function rail(length, y, thickness, color)
  return s.box { pos = { length / 2, y, 0 }, size = { length, thickness, thickness * 0.7 }, color = color }
end

local function posts(length, spacing, post)
  return s.row(math.max(1, math.floor(length / spacing + 0.5)) + 1, { 0, 0 }, { length, 0 }, post)
end

-- Each makes a run along +x.
local FENCES = {}

function FENCES.wood(length, height, color)
  height, color = height or 1.05, color or c.wood
  return {
    posts(length, 2, s.box { size = { 0.2, height, 0.2 }, color = c.shade(color, 0.1), top = c.tint(color) }),
    rail(length, height * 0.3, 0.15, color), rail(length, height * 0.7, 0.15, color),
  }
end

function FENCES.picket(length, height, color)
  height, color = height or 1, color or c.white
  local picket = s.sheet { color = color, shadow = false, points = {
    { -0.11, 0, 0 }, { -0.11, height - 0.14, 0 }, { 0, height, 0 }, { 0.11, height - 0.14, 0 },
    { 0.11, 0, 0 } } }
  return { posts(length, 0.42, picket), rail(length, height * 0.25, 0.11, color),
    rail(length, height * 0.6, 0.11, color) }
end

function FENCES.iron(length, height, color)
  height, color = height or 1.5, color or c.navy
  local bar = s.sheet { color = color, shadow = false, points = {
    { -0.03, 0.3, 0 }, { -0.03, height, 0 }, { 0.03, height, 0 }, { 0.03, 0.3, 0 } } }
  return {
    s.box { pos = { length / 2, 0, 0 }, size = { length, 0.35, 0.32 }, color = c.paving, top = c.kerb },
    posts(length, 0.4, bar), rail(length, height - 0.22, 0.09, color),
    posts(length, 4, { shadow = "hull",
      s.box { size = { 0.48, height, 0.48 }, color = c.brick },
      s.box { pos = { 0, height, 0 }, size = { 0.62, 0.18, 0.62 }, taper = 0.6, color = c.kerb } }),
  }
end

function FENCES.mesh(length, height, color)
  height, color = height or 2.6, color or c.darkLeaf
  return {
    posts(length, 2.6, s.box { size = { 0.11, height + 0.08, 0.11 }, color = color }),
    rail(length, height - 0.09, 0.09, color), rail(length, height / 2, 0.05, color),
    s.sheet { points = { { 0, 0, 0 }, { 0, height, 0 }, { length, height, 0 }, { length, 0, 0 } },
      color = c.alpha(c.tint(color, 0.55), 0.3) },
  }
end

function FENCES.rope(length, height, color)
  height, color = height or 0.95, color or c.red
  local spans = math.max(1, math.floor(length / 1.6 + 0.5))
  local rope = s.times(spans * 3 + 1, function(i)
    return { (i - 1) * length / spans / 3, height - (i % 3 == 1 and 0.12 or 0.34), 0 }
  end)
  return {
    posts(length, 1.6, s.lathe { sides = 5, color = c.gold,
      profile = { { 0.17, 0 }, { 0.045, 0.1 }, { 0.045, height - 0.14 }, { 0.1, height - 0.06 },
        { 0, height + 0.04 } } }),
    s.tube { points = rope, radius = 0.045, sides = 3, color = color, shadow = false },
  }
end

function FENCES.boards(length, height, color)
  height = height or 0.9
  local count = math.max(1, math.floor(length / 2.4 + 0.5))
  local step = length / count
  return { shadow = "hull", s.row(count, { step / 2, 0 }, { length - step / 2, 0 }, function(i)
    return {
      s.box { size = { step - 0.04, height, 0.16 }, color = color or s.cycle(c.festive, i), top = c.white },
      s.mirror_z(s.panel { pos = { 0, height * 0.38, 0.095 }, size = { step * 0.55, height * 0.24 },
        color = c.white }),
    }
  end) }
end

-- { from, to } or { points, closed }, and { style, height, color }. The styles: "wood", "picket", "iron"
-- (railings between brick piers), "mesh" (round a court), "rope" (for a queue) and "boards" (advertising).
function structures.fence(options)
  local points = options.points or { options.from, options.to }
  local build = FENCES[options.style or "wood"] or error(("there is no '%s' fence"):format(options.style), 2)
  return s.times(options.closed and #points or #points - 1, function(i)
    local length, yaw = s.span(points[i], s.cycle(points, i + 1))
    return s.at(points[i], build(length, options.height, options.color), yaw)
  end)
end

-- The size of a row of stands. Row i's seats are at y = i * rise + seat and z = -(i - 0.5) * tread.
structures.STAND_ROW = { rise = 0.45, tread = 0.95, seat = 0.14 }

local function standRoof(width, depth, height, color)
  local eaves = height + 2.7
  return {
    s.mirror_x(s.tube { radius = 0.1, color = c.white, points = {
      { width / 2 - 0.1, height, -depth }, { width / 2 - 0.1, eaves - 0.3, -depth },
      { width / 2 - 0.1, eaves - 0.05, -depth * 0.6 } } }),
    s.at({ 0, eaves - 0.1, -depth - 0.2 }, structures.awning { width = width + 0.4, depth = depth * 0.5 + 0.3,
      drop = -0.4, color = color }),
  }
end

-- Tiers of seats that rise towards -z from a front edge on z = 0. { width, rows, colors, frame, roof }:
-- `colors` are the seats', row by row; `roof` is the colour of a canopy over the back rows.
function structures.stands(options)
  options = options or {}
  local width, rows = options.width or 8, options.rows or 3
  local colors, frame = options.colors or { c.blue, c.sky }, options.frame or c.silver
  local rise, tread, seat = structures.STAND_ROW.rise, structures.STAND_ROW.tread, structures.STAND_ROW.seat
  local depth, height, seats = rows * tread, rows * rise, math.max(1, width // 0.9)
  local function tier(row)
    local color, z = s.cycle(colors, row), -(row - 0.5) * tread
    local chair = s.box { size = { 0.72, seat, 0.5 }, taper = 0.9, color = color, shadow = false }
    return {
      s.box { pos = { 0, z }, size = { width, row * rise, tread }, color = frame, top = c.tint(frame, 0.5) },
      s.row(seats, { 0.55 - width / 2, row * rise, z }, { width / 2 - 0.55, row * rise, z }, chair),
    }
  end
  local side = { { 0, 0 }, { 0, rise + 0.35 }, { depth - tread, height + 0.55 }, { depth, height + 0.55 },
    { depth, 0 } }
  return {
    { shadow = "hull",
      s.times(rows, tier),
      s.mirror_x(s.cutout { pos = { width / 2 + 0.08, 0 }, rot = { 0, 90, 0 }, outline = side, depth = 0.18,
        color = colors[1] }),
      s.box { pos = { 0, -depth - 0.08 }, size = { width + 0.34, height + 0.7, 0.18 }, color = colors[1],
        top = c.white } },
    options.roof and standRoof(width, depth, height, options.roof) or false,
  }
end

-- Plain benches in tiers, laid out as stands are. { width, rows, color }
function structures.bleachers(options)
  options = options or {}
  local width, rows, color = options.width or 6, options.rows or 3, options.color or c.wood
  local size = structures.STAND_ROW
  return { shadow = "hull", s.times(rows, function(row)
    local y, z = row * size.rise, -(row - 0.5) * size.tread
    return {
      s.box { pos = { 0, y, z }, size = { width, size.seat, 0.55 }, color = color,
        top = c.tint(color, 0.15) },
      s.row(width // 3 + 1, { 0.4 - width / 2, z }, { width / 2 - 0.4, z },
        s.box { size = { 0.14, y, size.tread }, color = c.steel }),
    }
  end) }
end

-- Striped cloth that runs out from a wall at the origin, and down. { width, depth, drop, color, stripe }
function structures.awning(options)
  options = options or {}
  local width, depth, drop = options.width or 3, options.depth or 1.2, options.drop or 0.5
  local count = width // 1.1 * 2 + 1
  local half = width / count / 2
  return { shadow = "hull", s.row(count, { half - width / 2, 0 }, { width / 2 - half, 0 }, function(i)
    local hem = -drop - 0.18
    return { color = i % 2 == 1 and (options.color or c.red) or (options.stripe or c.white),
      s.sheet { points = { { -half, 0, 0 }, { -half, -drop, depth }, { half, -drop, depth },
        { half, 0, 0 } } },
      s.sheet { points = { { -half, -drop, depth }, { -half, hem, depth }, { 0, hem - 0.13, depth },
        { half, hem, depth }, { half, -drop, depth } } } }
  end) }
end

-- Each makes a roof over walls of this width and depth, whose top is at y = 0.
local ROOFS = {}
local EAVES = 0.35

-- The ridge runs along x, and the slopes are laid in courses.
function ROOFS.gable(width, depth, height, color, wall)
  local courses, run = 4, depth / 2 + EAVES
  local pitch = math.atan(height, depth / 2)
  local slope = run / math.cos(pitch)
  local function course(i)
    return s.box { pos = { 0, 0.06, (i - 0.5) * slope / courses }, rot = { -7, 0, 0 },
      size = { width + 2 * EAVES, 0.14, slope / courses + 0.08 }, color = c.shade(color, 0.08),
      fade = c.tint(color, 0.1) }
  end
  return {
    s.cutout { rot = { 0, 90, 0 }, outline = { { -depth / 2, 0 }, { depth / 2, 0 }, { 0, height } },
      depth = width,
      color = wall },
    s.mirror_z { pos = { 0, height, 0 }, rot = { math.deg(pitch), 0, 0 }, s.times(courses, course) },
    s.box { pos = { 0, height + 0.05, 0 }, size = { width + 2 * EAVES + 0.1, 0.24, 0.4 }, taper = { 1, 0.5 },
      color = c.tint(color) },
  }
end

function ROOFS.hip(width, depth, height, color)
  local x, z = width + 2 * EAVES, depth + 2 * EAVES
  local inset = math.min(x, z) - 0.3
  return {
    s.box { size = { x, 0.16, z }, color = c.white },
    s.box { pos = { 0, 0.16, 0 }, size = { x, height, z }, taper = { 1 - inset / x, 1 - inset / z },
      color = color,
      fade = c.tint(color, 0.18), top = c.tint(color, 0.4) },
  }
end

-- A barrel vault along x, in bands.
function ROOFS.arched(width, depth, height, color, wall)
  local bands = width // 2.4 * 2 + 1
  local step = (width + EAVES) / bands
  local function band(i, length, paint)
    return { rot = { 0, 0, 90 }, scale = { height / (depth / 2), 1, 1 }, s.cylinder { radius = depth / 2 + i,
      height = length, center = true, from = 0, to = 180, sides = 8, color = paint } }
  end
  return { band(0, width + EAVES + 0.04, wall), s.row(bands, { (step - width - EAVES) / 2, 0 },
    { (width + EAVES - step) / 2, 0 }, function(i)
      return band(EAVES / 2, step, i % 2 == 1 and color or c.tint(color))
    end) }
end

-- A parapet round a deck with a skylight and a vent.
function ROOFS.flat(width, depth, _, color)
  return {
    s.box { size = { width + 0.3, 0.35, depth + 0.3 }, bevel = 0.08, color = color },
    s.patch { pos = { 0, 0.365, 0 }, size = { width - 0.4, depth - 0.4 }, color = c.silver },
    s.box { pos = { -width * 0.2, 0.35, 0 }, size = { width * 0.28, 0.25, depth * 0.4 }, taper = 0.8,
      color = c.white,
      top = c.window },
    s.box { pos = { width * 0.25, 0.35, -depth * 0.12 }, size = { 0.9, 0.5, 0.9 }, color = c.white,
      s.disc { pos = { 0, 0.515, 0 }, radius = 0.32, sides = 8, color = c.slate } },
  }
end

-- Sits on walls of size = { width, depth } whose top is at the origin. { size, style, height, color, wall };
-- the styles are "gable", "hip", "arched" and "flat", and `wall` colours the gable ends.
function structures.roof(options)
  local build = ROOFS[options.style or "gable"] or error(("there is no '%s' roof"):format(options.style), 2)
  local width, depth = options.size[1], options.size[2]
  return { shadow = "hull", build(width, depth, options.height or depth * 0.32, options.color or c.coral,
    options.wall or c.cream) }
end

-- For a wall on z = 0, the middle of its sill at the origin. { size = { width, height }, frame, color }
function structures.window(options)
  options = options or {}
  local size, frame, pane = options.size or { 1.1, 1.1 }, options.frame or c.white, options.color or c.window
  return { shadow = false,
    s.panel { pos = { 0, -0.1, 0.02 }, size = { size[1] + 0.2, size[2] + 0.2 }, color = frame },
    s.panel { pos = { 0, 0, 0.035 }, size = size, color = c.mix(pane, c.blue, 0.45), fade = pane },
    s.panel { pos = { 0, 0, 0.05 }, size = { 0.07, size[2] }, color = frame },
    s.box { pos = { 0, -0.14, 0.08 }, size = { size[1] + 0.34, 0.09, 0.16 }, color = frame } }
end

-- For a wall on z = 0. { size = { width, height }, color, frame }
function structures.door(options)
  options = options or {}
  local size = options.size or { 1.2, 2.1 }
  return { shadow = false,
    s.box { pos = { 0, 0.03 }, size = { size[1] + 0.3, size[2] + 0.15, 0.1 },
      color = options.frame or c.white },
    s.panel { pos = { 0, 0, 0.095 }, size = size, color = options.color or c.blue },
    s.panel { pos = { 0, size[2] * 0.55, 0.11 }, size = { size[1] * 0.6, size[2] * 0.32 },
      color = c.window } }
end

-- A small building with windows all round and a door on +z. { size = { x, y, z }, color, roof, style, door }:
-- `roof` and `door` are colours, and `style` is the roof's.
function structures.house(options)
  options = options or {}
  local width, height, depth = table.unpack(options.size or { 6, 3, 4.5 })
  local color = options.color or c.cream
  local function wall(length, distance, hasDoor)
    local bays = math.max(1, length // 2)
    return s.times(math.max(1, height // 2.7), function(floor)
      local reach = length / 2 - length / bays / 2
      return s.row(bays, { -reach, distance }, { reach, distance }, function(bay)
        local isDoor = hasDoor and floor == 1 and bay == (bays + 1) // 2
        if isDoor then return structures.door { color = options.door } end
        return s.at({ 0, floor * 2.7 - 1.65, 0 }, structures.window())
      end)
    end)
  end
  return {
    shadow = "hull",
    s.box { size = { width, height, depth }, color = color },
    s.box { size = { width + 0.1, 0.4, depth + 0.1 }, color = c.shade(color, 0.2) },
    s.around(2, 0, function(i) return wall(width, depth / 2, i == 1) end),
    s.around(2, 0, wall(depth, width / 2), 90),
    s.at({ 0, height, 0 }, structures.roof { size = { width, depth }, style = options.style,
      color = options.roof,
      wall = color }),
  }
end

-- A striped marquee on four poles. { size, color, stripe }
function structures.tent(options)
  options = options or {}
  local size, eaves = options.size or 3.4, 2.5
  local function side()
    local count = 5
    local step = size / count
    return s.times(count, function(i)
      local left, right, z = (i - 1) * step - size / 2, i * step - size / 2, size / 2
      return { color = i % 2 == 1 and (options.color or c.red) or (options.stripe or c.white),
        s.sheet { points = { { left, eaves, z }, { right, eaves, z }, { 0, eaves + size * 0.36, 0 } } },
        s.sheet { points = { { left, eaves, z }, { left, eaves - 0.2, z },
          { left + step / 2, eaves - 0.36, z },
          { right, eaves - 0.2, z }, { right, eaves, z } } } }
    end)
  end
  return {
    s.grid(2, 2, { size - 0.2, size - 0.2 }, s.box { size = { 0.1, eaves, 0.1 }, color = c.white }),
    { shadow = "hull", s.around(4, 0, side()) },
    s.sphere { pos = { 0, eaves + size * 0.36 + 0.08, 0 }, radius = 0.15, sides = 5, rings = 3,
      color = c.gold },
  }
end

return structures
