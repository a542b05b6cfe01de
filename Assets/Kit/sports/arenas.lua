-- The parts that turn a playing field into an arena. Each function returns shapes that stand on the origin
-- and face +z.

local c = require "Kit.palette"
local props = require "Kit.props"
local s = require "Kit.shapes"

local arenas = {}

-- Netting between four corners in the air: a veil, with cords about `mesh` metres apart. { corners, mesh,
-- color }
function arenas.net(options)
  local a, b, far_b, far_a = table.unpack(options.corners)
  local color = options.color or c.white
  local function cords(from, to, far_from, far_to)
    local x, y, z = to[1] - from[1], to[2] - from[2], to[3] - from[3]
    local length = math.sqrt(x * x + y * y + z * z)
    local count, half = math.max(2, length // (options.mesh or 0.6)), 0.018 / length
    return s.times(count - 1, function(i)
      local near, far = i / count - half, i / count + half
      return s.sheet { points = { s.between(from, to, near), s.between(from, to, far),
        s.between(far_from, far_to, far), s.between(far_from, far_to, near) } }
    end)
  end
  return { shadow = false, glow = true, s.sheet { points = options.corners, color = c.alpha(color, 0.22) },
    { color = c.alpha(color, 0.7), cords(a, b, far_a, far_b), cords(a, far_a, b, far_b) } }
end

-- A lit screen, 5.6 m wide, that shows the score under a row of stars. { height, color, score = { home, away
-- } }
function arenas.screen(options)
  local height = options.height
  local star = s.polygon { rot = { 90, 0, 0 }, outline = s.star(10, -0.36, -0.16), color = c.yellow }
  return {
    props.sign { size = { 5.4, 3 }, height = height, color = c.black, frame = options.color },
    s.box { pos = { 0, height + 0.1, 0 }, size = { 5.9, 0.25, 0.5 }, color = c.gold },
    { pos = { 0, height - 3, 0.1 }, glow = true, shadow = false,
      s.row(2, { 1.3, 0.15, 0 }, { -1.3, 0.15, 0 }, function(side)
        local team = side == 1 and c.red or c.blue
        return { s.panel { size = { 2.4, 1.85 }, color = team, fade = c.tint(team) },
          s.at({ 0, 0.22, 0.02 }, props.number { value = options.score[side], color = c.white }, 0, 1.4) }
      end),
      s.row(5, { -1.9, 2.5, 0 }, { 1.9, 2.5, 0 }, star) },
  }
end

-- The back wall of a grandstand: a row of lit boxes along the top, and flags above.
-- { width, height, color, trim, flags = their colours }
function arenas.facade(options)
  local width, height = options.width, options.height
  local bays = math.floor(width / 2.4 + 0.5)
  local bay = width / bays
  return {
    { shadow = "hull",
      s.box { size = { width, height, 0.5 }, color = options.color },
      s.box { pos = { 0, height, 0 }, size = { width + 0.3, 0.25, 0.8 }, color = options.trim } },
    s.row(bays, { (bay - width) / 2, height - 1.2, 0.27 }, { (width - bay) / 2, height - 1.2, 0.27 },
      s.panel { size = { bay - 0.5, 0.9 }, color = c.window, fade = c.lamplight, glow = true }),
    s.row(bays // 2 + 1, { 0.3 - width / 2, height, 0 }, { width / 2 - 0.3, height, 0 }, function(i)
      return { shadow = false, scale = 1.3, props.pennant { color = s.cycle(options.flags, i),
        height = 1.5 } }
    end),
  }
end

-- A glazed box on a base, for the commentators. { size = { x, y, z }, color, roof }
function arenas.press_box(options)
  local width, height, depth = table.unpack(options.size)
  return { shadow = "hull",
    s.box { size = { width - 0.5, height - 1.6, depth - 0.4 }, color = options.color },
    s.at({ 0, depth / 2 - 0.2 }, props.door { color = options.roof }),
    s.box { pos = { 0, height - 1.9, 0 }, size = { width, 0.5, depth }, color = options.roof },
    s.box { pos = { 0, height - 1.4, 0 }, size = { width - 0.2, 1.15, depth - 0.2 }, taper = 1.08,
      color = c.blue, fade = c.window },
    s.row(4, { 0.1 - width / 2, height - 1.4, depth / 2 }, { width / 2 - 0.1, height - 1.4, depth / 2 },
      s.box { size = { 0.12, 1.15, 0.12 }, color = c.white }),
    s.box { pos = { 0, height - 0.25, 0 }, size = { width + 0.6, 0.3, depth + 0.6 }, bevel = 0.08,
      color = options.roof },
  }
end

-- A team's bench under a glass hood, 3 m wide. { color }
function arenas.shelter(options)
  local hood = { { 0, -0.5 }, { 1.4, -0.5 }, { 1.85, -0.1 }, { 1.9, 0.5 } }
  local function edge(i, x) return { x, hood[i][1], hood[i][2] } end
  return {
    s.box { size = { 2.8, 0.35, 0.6 }, color = c.silver },
    s.row(4, { -1.05, 0.35, 0 }, { 1.05, 0.35, 0 }, { shadow = false, color = options.color,
      s.box { size = { 0.56, 0.1, 0.5 } }, s.box { pos = { 0, -0.26 }, size = { 0.56, 0.55, 0.1 } } }),
    s.mirror_x(s.tube { points = s.times(#hood, function(i) return edge(i, 1.5) end), radius = 0.06,
      sides = 3,
      color = options.color }),
    s.times(#hood - 1, function(i)
      return s.sheet { color = c.glass, points = { edge(i, -1.5), edge(i, 1.5), edge(i + 1, 1.5),
        edge(i + 1, -1.5) } }
    end),
  }
end

-- A snack stall under an awning, with the shapes of `emblem` on its roof. { color, emblem }
function arenas.stall(options)
  return { shadow = "hull",
    s.box { size = { 2.4, 2.2, 1.5 }, color = c.cream, top = options.color },
    s.box { pos = { 0, 0.15 }, size = { 2.5, 0.95, 1.9 }, color = options.color, top = c.lightWood },
    s.panel { pos = { 0, 1.05, 0.77 }, size = { 2, 0.9 }, color = c.charcoal },
    s.at({ 0, 2.2, 0.75 }, props.awning { width = 2.6, depth = 0.6, drop = 0.25, color = options.color }),
    s.at({ 0, 2.2, 0 }, options.emblem),
  }
end

-- A round plinth, 0.7 m high, with the shapes of `statue` on it. { radius, color, statue }
function arenas.monument(options)
  local radius = options.radius
  return {
    s.cylinder { radius = radius * 0.85, topRadius = radius * 0.65, height = 0.7, sides = 8,
      color = options.color,
      top = c.gold },
    { pos = { 0, 0.7, 0 }, shadow = "hull", options.statue },
  }
end

return arenas
