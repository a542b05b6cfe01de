-- What fills the gaps of the venue: the furniture below, and all of Kit.plants and Kit.structures. Each
-- function takes a table of options, which may mostly be left out, and returns shapes that stand on the
-- origin and face +z:
--
--   s.model { s.at({ 4, -2 }, props.bench(), 90), s.row(5, { 0, 0 }, { 20, 0 }, props.tree()) }
local c = require "Kit.palette"
local s = require "Kit.shapes"

local props = {}
for _, family in ipairs { require "Kit.plants", (require "Kit.structures") } do
  for name, prop in pairs(family) do props[name] = prop end
end

local function pole(radius, height, color)
  return s.cylinder { radius = radius, topRadius = radius * 0.75, height = height, sides = 5, color = color }
end

local function knob(y, radius, color)
  return s.sphere { pos = { 0, y, 0 }, radius = radius, sides = 5, rings = 3, color = color, shadow = false }
end

-- A park lantern, 3.6 m tall. { color }
function props.lamp(options)
  local color = options and options.color or c.navy
  return {
    s.lathe { profile = { { 0.22, 0 }, { 0.17, 0.45 }, { 0.08, 0.6 }, { 0.06, 2.85 } }, sides = 5,
      color = color },
    { shadow = "hull",
      s.box { pos = { 0, 2.8, 0 }, size = { 0.28, 0.52, 0.28 }, taper = 1.6, color = c.gold,
        fade = c.lamplight,
        glow = true },
      s.box { pos = { 0, 3.32, 0 }, size = { 0.52, 0.24, 0.52 }, taper = 0.15, color = color } },
  }
end

-- A street lamp, 5 m tall, whose arm reaches towards +z. { color }
function props.street_lamp(options)
  local color = options and options.color or c.slate
  return {
    pole(0.18, 0.8, color),
    s.tube { points = { { 0, 0.8, 0 }, { 0, 4.4, 0 }, { 0, 4.9, 0.35 }, { 0, 5, 1 } }, radius = 0.09,
      endRadius = 0.06,
      color = color },
    s.box { pos = { 0, 4.92, 1.3 }, size = { 0.42, 0.17, 0.85 }, taper = 0.7, color = color },
    s.box { pos = { 0, 4.72, 1.32 }, size = { 0.3, 0.2, 0.6 }, taper = 1.35, color = c.lamplight,
      glow = true },
  }
end

-- A mast with a bank of lamps. { height, color }
function props.floodlight(options)
  options = options or {}
  local height, color = options.height or 8, options.color or c.steel
  local lens = s.cylinder { radius = 0.25, height = 0.14, sides = 6, color = c.lamplight, glow = true }
  return {
    s.box { size = { 0.8, 0.35, 0.8 }, taper = 0.75, color = c.concrete },
    pole(0.2, height, color),
    { pos = { 0, height, 0.15 }, rot = { 95, 0, 0 }, shadow = "hull",
      s.box { size = { 2.1, 0.3, 1.4 }, center = true, bevel = 0.08, color = c.slate },
      s.at({ 0, 0.15, 0 }, s.grid(3, 2, { 0.62, 0.6 }, lens)) },
  }
end

-- 1.9 m long, its seat at 0.48 m. { color, frame }
function props.bench(options)
  options = options or {}
  local color, frame = options.color or c.wood, options.frame or c.charcoal
  local function slat(y, z, tilt)
    return s.box { pos = { 0, y, z }, rot = { tilt, 0, 0 }, size = { 1.9, 0.07, 0.23 }, color = color }
  end
  return {
    shadow = "hull",
    slat(0.41, 0.16, 0), slat(0.41, -0.1, 0), slat(0.66, -0.3, 78), slat(0.92, -0.36, 78),
    s.mirror_x {
      s.box { pos = { 0.72, 0 }, size = { 0.1, 0.41, 0.52 }, color = frame },
      s.box { pos = { 0.72, 0.3, -0.28 }, rot = { -12, 0, 0 }, size = { 0.1, 0.72, 0.08 }, color = frame },
    },
  }
end

-- A table between two benches. { color }
function props.picnic_table(options)
  local color = options and options.color or c.wood
  return {
    shadow = "hull",
    s.box { pos = { 0, 0.72, 0 }, size = { 2, 0.09, 0.85 }, color = color, top = c.tint(color, 0.2) },
    s.mirror_z(s.box { pos = { 0, 0.4, 0.75 }, size = { 2, 0.08, 0.32 }, color = color }),
    s.mirror_x { color = c.shade(color),
      s.box { pos = { 0.7, 0 }, size = { 0.1, 0.72, 0.9 }, taper = { 1, 0.5 } },
      s.box { pos = { 0.7, 0.3, 0 }, size = { 0.12, 0.1, 1.7 } } },
  }
end

-- { color }
function props.bin(options)
  local color = options and options.color or c.teal
  return {
    shadow = "hull",
    s.cylinder { radius = 0.27, topRadius = 0.33, height = 0.75, sides = 7, color = color },
    s.cylinder { pos = { 0, 0.75, 0 }, radius = 0.38, topRadius = 0.22, height = 0.16, sides = 7,
      color = c.white,
      top = c.charcoal },
  }
end

-- Cloth that waves out towards +x from a pole. { color, stripe, height }
function props.flag(options)
  options = options or {}
  local color, height = options.color or c.red, options.height or 4.5
  local folds, length, drop = 4, height * 0.36, height * 0.22
  local function band(top, bottom, paint)
    local function edge(fold, y)
      return { length * fold / folds, height - 0.1 - y * drop - fold * 0.035, fold % 2 * 0.17 }
    end
    return s.times(folds, function(fold)
      return s.sheet { color = paint,
        points = { edge(fold - 1, top), edge(fold, top), edge(fold, bottom), edge(fold - 1, bottom) } }
    end)
  end
  local stripe = options.stripe or c.white
  return {
    pole(0.075, height, c.white), knob(height + 0.06, 0.12, c.gold),
    { shadow = "hull", band(0, 0.38, color), band(0.38, 0.62, stripe), band(0.62, 1, color) },
  }
end

-- A small three-cornered flag, as on a corner or a green. { color, height }
function props.pennant(options)
  options = options or {}
  local height = options.height or 1.7
  return {
    pole(0.04, height, c.white),
    s.sheet { points = { { 0, height, 0 }, { 0.75, height - 0.27, 0.05 }, { 0, height - 0.54, 0 } },
      color = options.color or c.red },
  }
end

-- A long banner that hangs from a pole. { color, emblem, height }
function props.banner(options)
  options = options or {}
  local height = options.height or 4
  local top, hem = height - 0.2, height * 0.42
  return {
    pole(0.08, height, c.white), knob(height + 0.05, 0.12, c.gold),
    s.box { pos = { 0, top, 0.08 }, size = { 1.1, 0.07, 0.07 }, color = c.gold },
    s.sheet { color = options.color or c.blue, points = {
      { -0.48, top, 0.1 }, { 0.48, top, 0.1 }, { 0.48, hem, 0.1 }, { 0, hem - 0.35, 0.1 },
      { -0.48, hem, 0.1 } } },
    s.polygon { pos = { 0, (top + hem) / 2, 0.12 }, rot = { 90, 0, 0 }, outline = s.star(10, -0.34, -0.15),
      color = options.emblem or c.yellow, shadow = false },
  }
end

-- A sagging string of pennants between two places in the air. { from, to, colors, sag }
function props.bunting(options)
  local count = math.max(2, s.span(options.from, options.to) // 0.6)
  local function along(amount, drop)
    local place = s.between(options.from, options.to, amount)
    place[2] = place[2] - (options.sag or 0.5) * 4 * amount * (1 - amount) - (drop or 0)
    return place
  end
  local links = 6
  return {
    shadow = false,
    s.tube { points = s.times(links + 1, function(i) return along((i - 1) / links) end), radius = 0.025,
      sides = 3,
      color = c.white },
    s.times(count, function(i)
      return s.sheet { color = s.cycle(options.colors or c.festive, i), glow = true,
        points = { along((i - 0.9) / count), along((i - 0.1) / count), along((i - 0.5) / count, 0.55) } }
    end),
  }
end

-- 2.8 m across. { color, stripe, table }: with `table`, it shades a table and stools.
function props.parasol(options)
  options = options or {}
  local color = options.color or c.coral
  return {
    pole(0.05, 2.5, c.white), knob(2.82, 0.09, c.white),
    s.lathe { profile = { { 1.4, 2.05 }, { 1.4, 2.2 }, { 0.8, 2.58 }, { 0, 2.78 } }, sides = 10,
      color = color,
      stripe = options.stripe or c.white },
    options.table and { shadow = false,
      s.cylinder { pos = { 0, 0.7, 0 }, radius = 0.6, height = 0.08, sides = 8, color = c.white },
      s.around(3, 1.05, s.cylinder { radius = 0.17, topRadius = 0.26, height = 0.45, sides = 6,
        color = c.white,
        top = color }, 48) } or false,
  }
end

-- A sun lounger with its head towards -z. { color }
function props.lounger(options)
  local color = options and options.color or c.sky
  return {
    shadow = "hull",
    s.box { pos = { 0, 0.3 }, size = { 0.62, 0.22, 1.2 }, color = c.white },
    s.box { pos = { 0, 0.22, 0.3 }, size = { 0.72, 0.1, 1.35 }, color = color },
    { pos = { 0, 0.22, -0.35 }, rot = { 35, 0, 0 },
      s.box { pos = { 0, -0.38 }, size = { 0.72, 0.1, 0.8 }, color = color },
      s.box { pos = { 0, 0.1, -0.58 }, size = { 0.5, 0.09, 0.26 }, taper = 0.8, color = c.white } },
  }
end

-- A board on two posts, whose face is on z = 0.08 and reaches up to `height`. { size, height, color, frame }
function props.sign(options)
  options = options or {}
  local size, height, frame = options.size or { 2.2, 1.1 }, options.height or 2.2, options.frame or c.white
  return {
    s.mirror_x(s.box { pos = { size[1] * 0.36, -0.1 }, size = { 0.14, height - 0.1, 0.14 },
      color = c.shade(frame) }),
    s.box { pos = { 0, height - size[2] - 0.1, 0 }, size = { size[1] + 0.2, size[2] + 0.2, 0.13 },
      color = frame },
    s.panel { pos = { 0, height - size[2], 0.08 }, size = size, color = options.color or c.blue },
  }
end

-- The lit bars of the digits, clockwise from the top and then the middle one, and where each lies.
local DIGITS = { [0] = "abcdef", "bc", "abdeg", "abcdg", "bcfg", "acdfg", "acdefg", "abc", "abcdefg",
  "abcdfg" }
local BARS = { a = { 0, 0.86 }, b = { 0.21, 0.43 }, c = { 0.21, 0 }, d = { 0, 0 }, e = { -0.21, 0 },
  f = { -0.21, 0.43 }, g = { 0, 0.43 } }

-- A whole number in lit bars, 1 m tall, for a wall on z = 0. { value, color }
function props.number(options)
  local text, digits = tostring(options.value), { glow = true, color = options.color or c.yellow }
  for place = 1, #text do
    for name in DIGITS[tonumber(text:sub(place, place))]:gmatch "." do
      local x, y = table.unpack(BARS[name])
      -- Seen from +z, the reader's right is -x.
      local right = x + (place - (#text + 1) / 2) * 0.75
      digits[#digits + 1] = s.panel { pos = { -right, y, 0.02 },
        size = x == 0 and { 0.56, 0.14 } or { 0.14, 0.57 } }
    end
  end
  return digits
end

-- 3.6 m wide. { height, color, score = { home, away } }
function props.scoreboard(options)
  options = options or {}
  local height, score = options.height or 4, options.score or { 21, 18 }
  return {
    props.sign { size = { 3.4, 1.7 }, height = height, color = c.black, frame = options.color or c.blue },
    s.row(2, { 0.85, height - 1.5, 0.08 }, { -0.85, height - 1.5, 0.08 }, function(side)
      return {
        { scale = { 0.85, 0.85, 1 }, props.number { value = score[side] } },
        s.panel { pos = { 0, 1.08, 0.02 }, size = { 1.1, 0.22 }, color = side == 1 and c.coral or c.cyan,
          glow = true },
      }
    end),
  }
end

-- 4 m across. { color }
function props.fountain(options)
  local stone = options and options.color or c.kerb
  local spray = c.tint(c.water, 0.7)
  local jet = s.tube { points = { { 0, 1.35, 0.75 }, { 0, 1.2, 1.1 }, { 0, 0.35, 1.35 } }, radius = 0.05,
    endRadius = 0.1, sides = 3, color = spray, glow = true, shadow = false }
  return {
    { shadow = "hull", s.ring { radius = 2, width = 0.32, height = 0.5, sides = 12, color = stone } },
    s.cone { pos = { 0, 0.33, 0 }, radius = 1.75, height = 0.03, sides = 12, color = c.water, fade = spray,
      shadow = false },
    s.lathe { profile = { { 0.38, 0.3 }, { 0.2, 1 }, { 0.85, 1.25 }, { 0.85, 1.38 } }, sides = 8,
      color = stone },
    s.disc { pos = { 0, 1.395, 0 }, radius = 0.7, sides = 8, color = c.water },
    s.lathe { profile = { { 0.07, 1.4 }, { 0.1, 1.95 }, { 0.26, 2.12 }, { 0, 2.3 } }, sides = 5,
      color = spray, glow = true },
    s.around(6, 0, jet),
  }
end

-- A bunch tied to the ground. { colors }
function props.balloons(options)
  local colors = options and options.colors or c.festive
  return s.around(4, 0, function(i)
    local place = { 0, 2.1 + i % 2 * 0.5, 0.4 }
    return {
      s.tube { points = { { 0, 0, 0 }, place }, radius = 0.015, sides = 3, color = c.white, shadow = false },
      s.sphere { pos = place, radius = { 0.33, 0.4, 0.33 }, sides = 7, rings = 4, smooth = true,
        color = s.cycle(colors, i), fade = c.tint(s.cycle(colors, i)) },
    }
  end)
end

-- A traffic or training cone. { color }
function props.cone(options)
  local color = options and options.color or c.orange
  return {
    s.box { size = { 0.44, 0.05, 0.44 }, color = color },
    s.cone { radius = 0.19, topRadius = 0.03, height = 0.6, sides = 6, color = color },
    s.cone { pos = { 0, 0.25, 0 }, radius = 0.135, topRadius = 0.1, height = 0.14, sides = 6,
      color = c.white },
  }
end

-- { size, color }
function props.crate(options)
  options = options or {}
  local size, color = options.size or 0.9, options.color or c.lightWood
  return {
    s.box { size = size, color = c.shade(color, 0.12), top = color },
    s.frame { pos = { 0, size + 0.012, 0 }, size = { size * 0.86, size * 0.86 }, width = size * 0.14,
      color = c.wood },
    s.around(4, size / 2 + 0.012, s.panel { pos = { 0, size * 0.12, 0 }, size = { size * 0.76, size * 0.76 },
      color = color }),
  }
end

return props
