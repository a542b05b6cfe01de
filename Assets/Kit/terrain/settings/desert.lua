-- A desert oasis: glazed tiles on red-gold sand, pools and date palms, a domed palace, pyramids and camels.
local c = require "Kit.palette"
local motion = require "Kit.terrain.motion"
local plan = require "Kit.plan"
local props = require "Kit.props"
local s = require "Kit.shapes"
local scenery = require "Kit.terrain.scenery"

local SAND, DUNE, STONE = "#edbc70", "#f6d592", "#fbe3b0"
local GLAZE = "#1fc4c4"

local function onion(radius, color)
  return { scale = radius, s.lathe { sides = 10, color = color, fade = c.tint(color, 0.35), profile = {
    { 0.8, 0 }, { 1.05, 0.45 }, { 0.9, 0.95 }, { 0.35, 1.45 }, { 0.06, 1.8 }, { 0, 2.3 } } } }
end

local function minaret(height)
  return { shadow = "hull", s.cylinder { radius = 0.8, topRadius = 0.6, height = height, sides = 8,
    color = c.cream },
    s.cylinder { pos = { 0, height * 0.75, 0 }, radius = 0.7, topRadius = 1.05, height = 0.5, sides = 8,
      color = GLAZE },
    s.at({ 0, height, 0 }, onion(0.85, c.gold)) }
end

local arch = s.cutout { outline = { { -0.7, 0 }, { 0.7, 0 }, { 0.7, 1.9 }, { 0, 2.8 }, { -0.7, 1.9 } },
  depth = 0.1,
  color = c.navy }

local function palace()
  return { { shadow = "hull",
      s.box { size = { 9, 4, 9 }, color = c.cream },
      s.box { pos = { 0, 3.6, 0 }, size = { 9.3, 0.6, 9.3 }, color = GLAZE, top = STONE },
      s.cylinder { pos = { 0, 4.2, 0 }, radius = 2.7, height = 1.2, sides = 10, color = c.white },
      s.at({ 0, 5.4, 0 }, onion(3.1, c.gold)),
      s.around(4, 4.5, s.row(3, { -2.4, 0 }, { 2.4, 0 }, arch)) },
    s.grid(2, 2, { 9.6, 9.6 }, minaret(7.5)) }
end

local function pyramid(size)
  local steps = 7
  return { shadow = "hull", s.times(steps, function(i)
    local width = size * (1 - (i - 1) / steps)
    return s.box { pos = { 0, (i - 1) * size * 0.09, 0 }, size = { width, size * 0.09, width },
      taper = i == steps and 0.02 or 1 - 0.75 / (steps - i + 1), color = i == steps and c.gold or DUNE,
        top = STONE }
  end) }
end

local camel = { shadow = "hull", color = c.dirt,
  s.grid(2, 2, { 0.45, 1.1 }, s.cylinder { radius = 0.09, topRadius = 0.15, height = 1.2, sides = 4 }),
  s.sphere { pos = { 0, 1.45, 0 }, radius = { 0.48, 0.48, 0.95 }, sides = 6, rings = 4 },
  s.dome { pos = { 0, 1.55, -0.1 }, radius = { 0.54, 0.75, 0.55 }, sides = 6, rings = 2, color = c.maroon,
    fade = c.gold },
  s.tube { points = { { 0, 1.4, 0.7 }, { 0, 1.5, 1.2 }, { 0, 2.3, 1.35 } }, radius = 0.22, endRadius = 0.14 },
  s.box { pos = { 0, 2.2, 1.5 }, size = { 0.3, 0.3, 0.62 } } }

local function cactus(flower)
  local function arm(side, y) return s.tube { radius = 0.18, sides = 5,
    points = { { 0, y, 0 }, { side * 0.62, y + 0.1, 0 }, { side * 0.66, y + 0.9, 0 } } } end
  return { color = c.green, arm(1, 0.8), arm(-1, 1.2),
    s.lathe { profile = { { 0.28, 0 }, { 0.32, 2.1 }, { 0, 2.5 } }, sides = 6, stripe = c.darkLeaf },
    s.sphere { pos = { 0, 2.5, 0 }, radius = 0.16, sides = 4, rings = 2, color = flower, shadow = false } }
end
local function jar(color)
  return s.lathe { profile = { { 0.2, 0 }, { 0.45, 0.5 }, { 0.2, 0.95 }, { 0.28, 1.1 } }, sides = 7,
    color = color,
    fade = c.tint(color), top = c.black }
end
local obelisk = { shadow = "hull", s.box { size = { 1.3, 0.4, 1.3 }, color = GLAZE },
  s.box { size = { 0.85, 2.9, 0.85 }, taper = 0.6, color = STONE },
  s.box { pos = { 0, 2.9, 0 }, size = { 0.52, 0.5, 0.52 }, taper = 0.03, color = c.gold } }
local brazier = { s.lathe { profile = { { 0.28, 0 }, { 0.1, 0.5 }, { 0.08, 2.7 }, { 0.42, 3.1 } }, sides = 6,
    color = c.maroon, fade = c.gold },
  s.lathe { profile = { { 0.2, 3.1 }, { 0.32, 3.35 }, { 0, 4 } }, sides = 5, color = c.orange,
    fade = c.yellow,
    glow = true, shadow = false } }
local function rug(color)
  return { shadow = false, s.patch { pos = { 0, 0.05, 0 }, size = { 2.8, 1.5 }, color = color },
    s.frame { pos = { 0, 0.065, 0 }, size = { 2.4, 1.1 }, width = 0.12, color = c.gold },
    s.polygon { pos = { 0, 0.065, 0 }, outline = s.star(4, 0.35, 0.7), color = c.cream } }
end
local palm = props.palm { color = c.green }
local bazaar = scenery.stall(c.purple, { c.red, c.gold, c.orange })

local function oasis(radius)
  return scenery.pond(radius, { bank = c.lawn, water = "#3fe0d6", deep = "#14b4d8",
    s.polygon { pos = { 0, 0.02, 0 }, outline = scenery.blob(radius + 2.5, radius), color = c.grass },
    s.around(7, radius + 0.3, palm, 15) })
end

local function landmarks(site)
  local lots = plan.sports
  site:put(palace(), lots.Golf.x - 6, lots.Golf.z - 4, { room = 7 })
  site:put(oasis(5), lots.Golf.x + 7, lots.Golf.z + 4, { room = 6 })
  site:put(oasis(7), lots.Skate.x, lots.Skate.z + 2, { room = 8 })
  site:put(oasis(6), lots.Fencing.x, lots.Fencing.z, { room = 7.5 })
  site:put(pyramid(15), -34, -41, { room = 8 })
  site:put(pyramid(16), -72, 71, { room = 8.5 })
  site:put(obelisk, -56, 27, { scale = 1.6, room = 1.4 })
  site:put(minaret(9), -80, 26, { room = 1 })
  site:put(motion.sway({ rug(c.maroon), s.at({ 0.6, 0.05, 0 }, jar(c.gold), 0, 0.7) }, { 0, 0.6, 0 }, 4, 4),
    2, 47,
    { y = 2, yaw = 40 })

  site:clear(plan.area(28, 53, 2, 30))
  site:put(oasis(5), 40, 16)
  site:put(motion.spin(s.times(4, function(i) return s.at({ 0, 0 }, s.at({ -10, 0 }, camel), i * 24) end),
    { 0, 360, 0 }, 70, 14), 40, 16)
  site:put(scenery.flying_balloon(c.purple, c.gold, 11), 36, 58, { y = 8 })
end

local function adobe(height, dome)
  return { shadow = "hull", s.box { size = { 5.5, height, 5.5 }, bevel = 0.2, color = STONE, top = c.cream },
    s.around(4, 2.75, s.at({ 0, 0 }, arch, 0, 0.8)), s.at({ 0, height, 0 }, onion(1.7, dome)) }
end

return {
  level = 4,
  lighting = { sunDirection = { -0.56, -0.76, 0.26 }, sunColor = { 0.48, 0.38, 0.16 },
    ambientAbove = { 0.67, 0.68, 0.8 }, shadowColor = { 0.4, 0.1, 0.35, 0.3 }, sky = "#ffd9a0" },
  land = { color = SAND, stripe = c.mix(SAND, DUNE, 0.15), outside = SAND,
    patches = { "#f2c880", "#e7b062" } },
  paving = { pattern = "inlay", color = GLAZE, accents = { "#fff3d9", "#fbe6bd" }, kerb = c.clay,
    mosaic = { c.navy, GLAZE, c.gold } },
  street = { road = "#a9755c", marking = c.cream, pavement = STONE, shelter = c.purple, lamp = brazier },
  fence = { shadow = "hull", s.box { pos = { 2, 0 }, size = { 4, 0.9, 0.45 }, color = STONE, top = c.cream },
    s.row(3, { 1, 0.9, 0 }, { 3, 0.9, 0 }, s.box { size = { 0.55, 0.35, 0.45 }, taper = { 0.3, 1 },
      color = c.cream }),
    s.box { size = { 0.7, 1.4, 0.7 }, color = c.clay, top = GLAZE } },
  lamp = brazier,
  bench = props.bench { color = GLAZE, frame = c.gold },
  bed = { rug(c.maroon), s.at({ 0.9, 0 }, jar(GLAZE)), s.at({ -0.8, 0.1 }, jar(c.clay), 0, 0.8) },
  flags = { props.banner { color = c.purple }, props.banner { color = c.teal } },
  garland = function(from, to) return scenery.lights(from, to, { c.orange, c.pink, GLAZE }, 0.3) end,
  ornaments = { s.at({ 0, 0 }, camel, 70), obelisk, bazaar },
  landmarks = landmarks,
  trees = { palm, props.palm { color = c.darkLeaf } },
  saplings = { cactus(c.pink), cactus(c.yellow), { scale = 0.65, palm } },
  shrubs = { props.rock { color = c.clay }, { scale = 2.2, props.tuft { color = c.teal } },
    props.bush { color = c.green, flowers = c.pink } },
  flowers = { { scale = 0.35, cactus(c.red) }, { scale = 0.4, props.rock { color = c.dirt } },
    props.tuft { color = c.dirt } },
  blocks = function(side)
    local dunes = { s.at({ -4, -4 }, scenery.mound({ 10, 2.6, 6.5 }, SAND, DUNE)),
      s.at({ 5, 6 }, scenery.mound({ 8, 2, 5.5 }, SAND, DUNE)),
        s.each({ { -9, 7 }, { 9, -8 } }, cactus(c.pink)) }
    local quarter = { s.at({ -5, -5 }, adobe(4.5, GLAZE)), s.at({ 5, 4 }, adobe(3, c.gold)),
      s.at({ 5, -6 }, minaret(6)),
      s.at({ -5, 6 }, bazaar), s.each({ { -10, 2 }, { 0, 10 }, { 10, -3 } }, palm) }
    return { dunes, quarter, side == "back" and pyramid(23) or pyramid(14), dunes, quarter }
  end,
  emblem = function()
    return { scenery.plinth(SAND, c.clay), s.at({ -1, -1 }, palace(), 0, 0.68), s.at({ -2.6, 5 }, palm, 200),
      s.at({ 5, -2.5 }, palm), s.at({ 4, 3.6 }, camel, 140) }
  end,
}
