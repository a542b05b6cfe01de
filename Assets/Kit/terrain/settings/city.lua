-- A neon city at dusk: lit walks, trees of light, a glowing big wheel, a monorail, and towers full of
-- windows.
local areas = require "Kit.terrain.areas"
local c = require "Kit.palette"
local motion = require "Kit.terrain.motion"
local plan = require "Kit.plan"
local props = require "Kit.props"
local s = require "Kit.shapes"
local scenery = require "Kit.terrain.scenery"

local PINK, CYAN, VIOLET, AMBER = "#ff4fc3", "#3df2ff", "#a866ff", "#ffd75e"
local NEON = { PINK, CYAN, VIOLET, AMBER }
local NIGHT, DECK = "#2d2870", "#35317a"

local function tower(width, height, neon)
  local floors, bays = (height - 2) // 2.6, width // 2
  local function facade()
    return s.times(floors, function(floor)
      local lit = math.random(1, bays)
      local left = (math.random(0, bays - lit) + lit / 2 - bays / 2) * (width - 1) / bays
      return s.panel { pos = { left, floor * 2.6 - 1, 0.04 }, size = { lit * (width - 1) / bays, 1.1 },
        color = floor % 3 == 0 and neon or s.cycle({ "#ffe9a8", "#8fb4ff" }, lit), glow = true }
    end)
  end
  return { shadow = false,
    s.box { size = { width, height, width }, color = "#2b2a6b", fade = c.mix("#4a48a8", neon, 0.2),
      top = DECK },
    s.around(4, width / 2, facade()),
    s.frame { pos = { 0, height + 0.03, 0 }, size = { width - 0.3, width - 0.3 }, width = 0.35, color = neon,
      glow = true },
    s.box { pos = { 0, height, 0 }, size = { width * 0.4, 1.2, width * 0.4 }, color = "#4a48a8" },
    s.cone { pos = { 0, height + 1.2, 0 }, radius = 0.2, height = 3, sides = 4, color = neon, glow = true } }
end

-- A pool of light, lower than any path. It is solid, since what is seen through takes a draw of its own.
local function gleam(radius, color)
  return s.cone { pos = { 0, 0.014, 0 }, radius = radius, height = 0.012, sides = 10, color = NIGHT,
    fade = c.mix(NIGHT, color, 0.6), glow = true, shadow = false }
end

local function light_tree(color)
  return { shadow = false, gleam(2, color),
    s.cylinder { radius = 0.2, topRadius = 0.1, height = 2.2, sides = 4, color = c.silver },
    s.sphere { pos = { 0, 3.1, 0 }, radius = { 1.35, 1.3, 1.35 }, sides = 7, rings = 4, rough = 0.12,
      color = c.shade(color, 0.6), fade = c.tint(color, 0.2), glow = true },
    s.arc { pos = { 0, 2.9, 0 }, rot = { 12, 0, 0 }, radius = 1.7, width = 0.1, sides = 12, color = c.white,
      glow = true } }
end

local function light_fir(color)
  return { shadow = false, glow = true, gleam(1.4, color), s.times(3, function(tier)
    return s.cone { pos = { 0, tier * 0.8 - 0.5, 0 }, radius = 1.1 - tier * 0.24, height = 1.1, sides = 6,
      color = color, fade = c.shade(color, 0.65) }
  end) }
end

local function lamp(color)
  return { shadow = false, gleam(2.2, color), s.box { size = { 0.24, 1.2, 0.24 }, color = c.slate },
    s.box { pos = { 0, 1.2, 0 }, size = { 0.18, 2.4, 0.18 }, color = color, fade = c.white, glow = true } }
end

local function hologram(outline, color)
  return motion.with({ s.cylinder { radius = 1, height = 0.35, color = c.slate, top = c.black },
    gleam(2.6, color),
    s.arc { pos = { 0, 0.37, 0 }, radius = 0.75, width = 0.15, sides = 12, color = color, glow = true } },
    { { 0, 1.9, 0 }, motion.spin(s.cutout { outline = outline, depth = 0.5, color = color, fade = c.white,
      glow = true,
      shadow = false }, { 0, 360, 0 }, 5, 3) })
end
local STAR = s.star(10, 1.2, 0.55)
local BOLT = { { 0.5, 1.3 }, { -0.7, -0.15 }, { -0.1, -0.15 }, { -0.5, -1.3 }, { 0.7, 0.25 }, { 0.1, 0.25 } }
local HEART = { { 0, -1 }, { 1.1, 0.2 }, { 1, 0.8 }, { 0.5, 1 }, { 0, 0.55 }, { -0.5, 1 }, { -1, 0.8 },
  { -1.1, 0.2 } }

local function monorail(site)
  local x, height, reach = 29.5, 4, 260
  site:put({ shadow = false, s.box { pos = { 0, height, 0 }, size = { 0.9, 0.5, 2 * reach },
    color = c.slate },
    s.box { pos = { 0, height + 0.15, 0 }, size = { 0.96, 0.15, 2 * reach }, color = PINK, glow = true },
    s.row(27, { 0, -reach }, { 0, reach }, s.box { size = { 0.6, height, 0.8 }, color = DECK }) }, x, 0)
  local carriage = { s.box { size = { 1.9, 1.7, 6.4 }, bevel = 0.5, color = c.white },
    s.box { pos = { 0, 0.7, 0 }, size = { 1.96, 0.5, 5.2 }, color = CYAN, glow = true } }
  local train = s.row(3, { 0, -6.6 }, { 0, 6.6 }, carriage)
  site:put(motion.convey({ shadow = false, s.row(4, { 0, -reach }, { 0, reach / 2 }, train) },
    { 0, 0, reach / 2 }, 9,
    2 * reach), x, 0, { y = height + 0.4 })
end

local function landmarks(site)
  local lots = plan.sports
  local frame, wheel, hub = scenery.big_wheel(7, c.slate, NEON, true)
  local big_wheel = motion.with(frame, { hub, motion.spin(wheel, { 0, 0, 360 }, 30, 10) })
  site:put(big_wheel, lots.Fencing.x, lots.Fencing.z, { yaw = 60, room = 6 })
  site:put(big_wheel, -76, 74, { yaw = 70, room = 6, scale = 0.85 })
  for i, x in ipairs { -76, -62, -42, -29 } do site:put(tower(9, 12 + i % 2 * 9, NEON[i]), x, -43,
    { room = 5.5 }) end
  site:put(hologram(STAR, AMBER), -56, 27, { scale = 1.9, room = 2.2 })
  monorail(site)
end

local function land()
  local grounds, shapes = plan.grounds, {}
  local function line(x0, x1, z0, z1)
    table.insert(shapes, areas.flat(plan.area(x0, x1, z0, z1), plan.height.lawn + 0.008, "#4b42a8"))
  end
  for x = grounds.x0 + 3, grounds.x1, 4 do line(x - 0.06, x + 0.06, grounds.z0, grounds.z1) end
  for z = grounds.z0 + 2, grounds.z1, 4 do line(grounds.x0, grounds.x1, z - 0.06, z + 0.06) end
  for _, piece in ipairs(areas.without(areas.world, { areas.roadway })) do
    table.insert(shapes, { glow = true, areas.flat(piece, plan.height.lawn, NIGHT) })
  end
  return shapes
end

local function district(first, low, high)
  return { s.frame { pos = { 0, 0.03, 0 }, size = { 20.5, 20.5 }, corner = 2, width = 0.25, glow = true,
      color = s.cycle(NEON, first) },
    s.grid(2, 2, { 9.6, 9.6 }, function(column, row)
      return tower(7.4, math.random(low, high), s.cycle(NEON, first + column + row * 2))
    end) }
end

return {
  level = 6,
  lighting = { sunColor = { 0.38, 0.29, 0.2 }, ambientAbove = { 0.7, 0.72, 0.92 },
    ambientBelow = { 0.8, 0.88, 1 },
    shadowColor = { 0.03, 0.02, 0.2, 0.4 }, sky = NIGHT },
  land = land,
  paving = { pattern = "inlay", color = "#b08cff", accents = { "#5f5cbd", "#6b68cc" }, kerb = CYAN,
    mosaic = { PINK, NIGHT, CYAN }, glow = true },
  street = { road = "#1b1a40", marking = PINK, pavement = "#5654a8", shelter = VIOLET, lamp = lamp(PINK) },
  fence = { shadow = false, s.box { size = { 0.3, 1.4, 0.3 }, color = c.slate, top = CYAN },
    s.row(2, { 2, 0.5, 0 }, { 2, 1.05, 0 }, function(i)
      return s.box { size = { 4, 0.11, 0.11 }, color = i == 1 and VIOLET or PINK, glow = true }
    end) },
  lamp = lamp(CYAN),
  bench = props.bench { color = PINK, frame = c.silver },
  bed = s.row(7, { -1.3, 0 }, { 1.3, 0 }, function(i)
    return s.box { size = { 0.3, 0.4 + i * 5 % 7 * 0.16, 0.3 }, color = VIOLET, fade = CYAN, glow = true }
  end),
  flags = { { glow = true, props.banner { color = PINK, emblem = c.white } },
    { glow = true, props.banner { color = VIOLET, emblem = CYAN } } },
  garland = function(from, to) return scenery.lights(from, to, NEON, 0.22) end,
  ornaments = { hologram(HEART, PINK), hologram(BOLT, AMBER), hologram(STAR, CYAN) },
  landmarks = landmarks,
  trees = { light_tree(PINK), light_tree(CYAN), light_tree(VIOLET) },
  saplings = { light_fir(CYAN), light_fir(PINK) },
  shrubs = { props.bush { color = c.purple, flowers = CYAN }, props.bush { color = c.blue, flowers = PINK } },
  flowers = s.times(3, function(i)
    return s.dome { radius = 0.2, sides = 5, rings = 2, color = NEON[i], fade = c.white, glow = true,
      shadow = false }
  end),
  blocks = function(side)
    if side == "back" then return { district(1, 14, 30), district(2, 10, 24), district(3, 16, 34) } end
    return { district(1, 5, 8), district(2, 5, 9) }
  end,
  emblem = function()
    local frame, wheel, hub = scenery.big_wheel(5, c.slate, NEON, true)
    return { scenery.plinth(NIGHT, VIOLET), s.at({ -2.5, -2.5 }, tower(7, 20, PINK), 0, 0.55),
      s.at({ -3, 2.6 }, tower(7, 13, CYAN), 0, 0.5), s.at({ 2.6, -3 }, tower(7, 15, AMBER), 0, 0.5),
      s.at({ 2.8, 2.8 }, { frame, s.at(hub, wheel) }, 48, 0.5) }
  end,
}
