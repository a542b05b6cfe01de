-- Scenery that several settings share. Each function returns shapes that stand on the origin, unless it says
-- otherwise.
local c = require "Kit.palette"
local motion = require "Kit.terrain.motion"
local props = require "Kit.props"
local s = require "Kit.shapes"

local scenery = {}

scenery.WATER = { shader = "water" }

-- An uneven round outline. The same `phase` gives the same shape at any radius.
function scenery.blob(radius, phase, corners)
  phase, corners = phase or 6 * math.random(), corners or 14
  return s.times(corners, function(i)
    local angle = 2 * math.pi * i / corners
    local wobble = 0.09 * math.sin(2 * angle + phase) + 0.06 * math.sin(3 * angle + 2 * phase)
    local reach = radius * (0.88 + wobble)
    return { reach * math.sin(angle), reach * math.cos(angle) }
  end)
end

-- An object: water within a bank. { bank, water, deep }, and any shapes that go with it.
function scenery.pond(radius, options)
  local function layer(y, reach, color)
    return s.polygon { pos = { 0, y, 0 }, outline = scenery.blob(reach, radius, 22), color = color,
      shadow = false }
  end
  return s.model { layer(0.03, radius, options.bank or c.sand), { table.unpack(options) },
    children = { s.model { material = scenery.WATER, layer(0.07, radius * 0.55, options.deep or c.deepWater),
      layer(0.05, radius - 0.7, options.water or c.water) } } }
end

-- A tree of few faces, for woods. It is 5 m tall.
function scenery.far_tree(color)
  return { shadow = "hull",
    s.cylinder { radius = 0.28, height = 1.8, sides = 4, color = c.bark, shadow = false },
    s.sphere { pos = { 0, 3.2, 0 }, radius = { 1.9, 1.8, 1.9 }, sides = 7, rings = 4, rough = 0.2,
      color = c.shade(color, 0.16), fade = c.mix(color, c.yellow, 0.2) } }
end

-- Some of the things, by chance, over a block of the surroundings.
function scenery.spread(count, things, gap)
  return s.scatter(count, { -11, -11 }, { 11, 11 }, function(i) return s.cycle(things, i) end, gap or 4)
end

-- A hill, a dune or a drift.
function scenery.mound(radius, color, crest)
  return s.dome { radius = radius, sides = 9, rings = 3, rough = radius[2] * 0.08, color = color,
    fade = crest,
    pos = { 0, -radius[2] * 0.1, 0 }, shadow = false }
end

-- 4 m across, round the origin.
function scenery.cloud()
  local function puff(x, z, radius)
    return s.sphere { pos = { x, radius * 0.3, z }, radius = { radius, radius * 0.75, radius }, sides = 8,
      rings = 4,
      color = "#c4cdff", fade = c.white }
  end
  return { smooth = true, glow = true, shadow = false, puff(0, 0, 1.3), puff(1.3, -0.5, 0.95),
    puff(-1.1, 0.7, 0.9),
    puff(0.5, 0.9, 0.75) }
end

-- A hot-air balloon, 8 m tall.
function scenery.balloon(color, stripe)
  return { shadow = false,
    s.box { size = { 0.9, 0.7, 0.9 }, taper = 1.2, color = c.wood, top = c.darkWood },
    s.around(4, 0.6, s.cylinder { pos = { 0, 0.7, 0 }, radius = 0.04, height = 1.3, sides = 3,
      color = c.cream }, 45),
    s.lathe { sides = 12, color = color, stripe = stripe, profile = {
      { 0.6, 1.9 }, { 1.9, 3.6 }, { 2.6, 5 }, { 2.5, 6.3 }, { 1.6, 7.4 }, { 0, 7.9 } } } }
end

-- The same as an object that rises and sinks.
function scenery.flying_balloon(color, stripe, seconds)
  return motion.sway(scenery.balloon(color, stripe), { 0.8, 1.8, -0.8 }, seconds, 12)
end

-- A sailing boat, 4 m long, heading +z.
function scenery.boat(color)
  return { shadow = false,
    s.extrude { height = 0.55, taper = 1.25, color = color, top = c.lightWood,
      outline = { { -0.55, -1.5 }, { 0.55, -1.5 }, { 0.65, 0.4 }, { 0, 1.8 }, { -0.65, 0.4 } } },
    s.cylinder { radius = 0.06, height = 4.4, sides = 4, color = c.darkWood },
    s.sheet { points = { { 0, 1, -0.1 }, { 0, 4.3, -0.1 }, { 0.3, 1, -1.9 } }, color = c.white, glow = true },
    s.sheet { points = { { 0, 0.9, 0.15 }, { 0, 3.7, 0.1 }, { 0, 0.8, 1.9 } }, color = color } }
end

-- An object: shapes that head +z, going round in a circle.
function scenery.circling(shapes, radius, seconds)
  return motion.spin(s.at({ -radius, 0 }, shapes), { 0, 360, 0 }, seconds, radius + 5)
end

-- A duck or a swan, heading +z.
function scenery.duck(color)
  return { shadow = false, color = color,
    s.sphere { pos = { 0, 0.18, 0 }, radius = { 0.28, 0.24, 0.42 }, sides = 6, rings = 3 },
    s.sphere { pos = { 0, 0.52, 0.26 }, radius = 0.19, sides = 5, rings = 3 },
    s.box { pos = { 0, 0.46, 0.48 }, size = { 0.14, 0.07, 0.2 }, color = c.orange } }
end

-- A counter under an awning, with goods in the colours given.
function scenery.stall(color, goods)
  return { shadow = "hull",
    s.box { size = { 2.6, 0.95, 1.2 }, color = c.wood, top = c.lightWood },
    s.grid(2, 2, { 2.5, 1.1 }, s.box { size = { 0.1, 2.4, 0.1 }, color = c.white }),
    s.at({ 0, 2.7, -0.8 }, props.awning { width = 3, depth = 1.4, drop = 0.35, color = color }),
    s.row(#goods, { -0.85, 0.95, 0.25 }, { 0.85, 0.95, 0.25 }, function(i)
      return s.dome { radius = { 0.36, 0.3, 0.32 }, sides = 6, rings = 2, color = goods[i] }
    end) }
end

-- A garland of lit bulbs or lanterns between two places in the air.
function scenery.lights(from, to, colors, radius)
  local count = 9
  local function along(i)
    local amount = (i - 1) / (count - 1)
    local place = s.between(from, to, amount)
    place[2] = place[2] - 2 * amount * (1 - amount)
    return place
  end
  return { shadow = false,
    s.tube { points = s.times(count, along), radius = 0.025, sides = 3, color = c.charcoal },
    s.times(count - 2, function(i)
      local color = s.cycle(colors, i)
      return s.at(along(i + 1), s.sphere { pos = { 0, -radius, 0 }, radius = radius, sides = 6, rings = 3,
        color = color, fade = c.tint(color, 0.5), glow = true })
    end) }
end

-- An upright wheel of `count` like parts that faces +z; each part points up from the hub.
function scenery.spokes(count, part)
  return s.times(count, function(i)
    return { rot = { 0, 0, 360 * i / count }, type(part) == "function" and part(i) or part }
  end)
end

-- A big wheel that faces +z: the shapes of its frame, those of the wheel, and the place of its hub.
function scenery.big_wheel(radius, color, colors, glow)
  local hub = { 0, radius + 1.6, 0 }
  local frame = { s.box { size = { radius * 1.2, 0.5, 3.4 }, bevel = 0.12, color = color },
    s.mirror_z(s.tube { radius = 0.22, color = color,
      points = { { -radius / 2, 0, 1.3 }, { 0, hub[2], 0.8 }, { radius / 2, 0, 1.3 } } }) }
  local function rim(reach) return s.torus { rot = { 90, 0, 0 }, radius = reach, tubeRadius = 0.14,
    sides = 24 } end
  local wheel = { shadow = false, bottom = true, glow = glow, color = glow and colors[1] or c.white,
    rim(radius), rim(radius * 0.6),
    s.sphere { radius = { 0.7, 0.7, 1.1 }, color = c.gold },
    scenery.spokes(12, function(i)
      return { s.box { size = { 0.12, radius, 0.12 } },
        s.sphere { pos = { 0, radius, 0 }, radius = 0.85, sides = 8, rings = 4, color = s.cycle(colors, i) } }
    end) }
  return frame, wheel, hub
end

-- The disc that an emblem stands on.
function scenery.plinth(top, side)
  return s.cylinder { pos = { 0, -1.4, 0 }, radius = 6.3, topRadius = 7, height = 1.4, sides = 14,
    color = side,
    top = top, shadow = false }
end

return scenery
