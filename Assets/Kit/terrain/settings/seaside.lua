-- The seaside: boardwalks over pale sand, a lighthouse, a big wheel on the pier, and waves across the street.
local areas = require "Kit.terrain.areas"
local c = require "Kit.palette"
local motion = require "Kit.terrain.motion"
local plan = require "Kit.plan"
local props = require "Kit.props"
local s = require "Kit.shapes"
local scenery = require "Kit.terrain.scenery"

local SAND, SHORE = "#fbe7b2", 37
local LAGOON = "#45dbe0"
local WAVE_LENGTH = 10

local function lighthouse()
  return { { shadow = "hull",
    s.times(5, function(i)
      return s.cylinder { pos = { 0, i * 2 - 2, 0 }, radius = 2.3 - i * 0.18, topRadius = 2.12 - i * 0.18,
        height = 2,
        sides = 12, color = i % 2 == 1 and c.red or c.white }
    end),
    s.cylinder { pos = { 0, 10, 0 }, radius = 1.9, height = 0.4, sides = 12, color = c.navy, top = c.white },
    s.cylinder { pos = { 0, 10.4, 0 }, radius = 1, height = 1.6, sides = 8, color = c.gold,
      fade = c.lamplight,
      glow = true },
    s.cone { pos = { 0, 12, 0 }, radius = 1.5, height = 1.4, sides = 12, color = c.red } },
    s.at({ 0, 2.05 }, props.door()), s.around(6, 2.7, props.rock(), 35) }
end

local function hut(color)
  return { shadow = "hull", s.box { size = { 2.2, 2.1, 2.2 }, color = color },
    s.row(3, { -0.8, 0 }, { 0.8, 0 }, s.box { size = { 0.3, 2.1, 2.24 }, color = c.white }),
    s.cutout { pos = { 0, 2.1, 0 }, outline = { { -1.35, 0 }, { 1.35, 0 }, { 0, 1 } }, depth = 2.6,
      color = color },
    s.panel { pos = { 0, 0, 1.14 }, size = { 0.9, 1.7 }, color = c.shade(color) } }
end
local BRIGHT = { c.coral, c.cyan, c.yellow, c.pink, c.teal, c.blue }
local huts = s.row(6, { -7.5, 0 }, { 7.5, 0 }, function(i) return hut(BRIGHT[i]) end)

local function sunbathing(color)
  return { props.parasol { color = color }, s.at({ 0.9, 0.6 }, props.lounger { color = color }) }
end
local sandcastle = { color = c.mix(c.sand, c.dirt, 0.4), shadow = "hull",
  s.box { size = { 1.5, 0.5, 1.5 } }, s.cylinder { radius = 0.42, topRadius = 0.3, height = 1.2, sides = 6 },
  s.grid(2, 2, { 1.5, 1.5 }, s.cylinder { radius = 0.32, topRadius = 0.22, height = 0.8, sides = 6 }),
  s.at({ 0, 0.4, 0 }, props.pennant()) }
local surfboards = s.row(3, { -0.9, 0 }, { 0.9, 0 }, function(i)
  return s.sphere { pos = { 0, 1, 0 }, rot = { -10, 0, i * 8 - 16 }, radius = { 0.36, 1.35, 0.08 }, sides = 6,
    rings = 6, color = BRIGHT[i], fade = c.white }
end)
local ball = s.sphere { pos = { 0, 0.4, 0 }, rot = { 30, 0, 20 }, radius = 0.42, rings = 4, color = c.red,
  stripe = c.white }
local lifebuoy = s.torus { pos = { 0, 0.16, 0 }, radius = 0.45, tubeRadius = 0.17, sides = 8,
  color = c.orange,
  stripe = c.white }
local function starfish(color)
  return s.extrude { outline = s.star(10, 0.45, 0.18), height = 0.12, taper = 0.5, color = color,
    shadow = false }
end
local palm = props.palm()

local function sea()
  local world = areas.world
  local function band(from, to, color)
    return areas.flat(plan.area(SHORE + from, SHORE + to, world.z0, world.z1), 0, color)
  end
  return s.model { material = scenery.WATER, shadow = false, band(0, 4, c.tint(LAGOON, 0.35)),
    band(4, 10, LAGOON),
    band(10, 20, c.water), band(20, world.x1, c.deepWater) }
end

local function surf(width)
  local points = s.times(200, function(i) return { 0.55 * math.sin(i * 2 * math.pi / 5),
    (i - 90) * WAVE_LENGTH / 5 } end)
  return s.polyline { points = points, width = width, color = c.white, glow = true, shadow = false }
end

local function seafront(site)
  site:clear(plan.area(areas.roadway.x1, areas.world.x1, areas.world.z0, areas.world.z1))
  site:put(sea(), 0, 0)
  site:put(motion.sway(surf(1.3), { -1.3, 0, 0.6 }, 5, 300), SHORE + 0.1, 0, { y = 0 })
  site:put(motion.sway(surf(0.35), { -2.2, 0, -1 }, 5, 300), SHORE + 5, 3, { y = -0.02 })
  local beach = { sunbathing(c.coral), palm, sunbathing(c.blue), sandcastle, sunbathing(c.gold), palm, ball }
  for i = 1, 56 do
    site:put(s.cycle(beach, i), 30 + 2.5 * math.random(), i * 5.5 - 140, { yaw = math.random(50, 130) })
  end
  for i, place in ipairs { { 50, 44 }, { 58, -20 }, { 66, 78 }, { 82, 30 }, { 52, -52 } } do
    site:put(scenery.circling(scenery.boat(BRIGHT[i]), 6, 40 + i * 4), place[1], place[2])
  end

  local frame, wheel, hub = scenery.big_wheel(6, c.blue, BRIGHT)
  local pier = { s.row(26, { 0, 0.5, 0 }, { 20, 0.5, 0 }, function(i)
    return s.box { size = { 0.74, 0.2, i > 16 and 11 or 4 }, color = i % 2 == 0 and c.wood or c.lightWood }
  end), s.at({ 16.5, 0.7, 0 }, frame, 90), shadow = false }
  site:put(pier, SHORE - 3, 14)
  site:put(motion.spin(wheel, { 0, 0, 360 }, 40, 9), SHORE + 13.5, 14, { yaw = 90, y = hub[2] + 0.7 })
end

local function lagoon(site, lot, radius)
  site:put(scenery.pond(radius, { bank = c.white, water = LAGOON, deep = c.water,
    s.at({ 2, 0.05, -3 }, lifebuoy, 0, 1.5), s.at({ -3, 0.05, 1 }, scenery.boat(c.coral), 40) }), lot.x,
      lot.z,
    { room = radius - 1 })
end

local function landmarks(site)
  local lots = plan.sports
  site:put(lighthouse(), -70, 26, { yaw = 70, room = 3.4 })
  lagoon(site, lots.Golf, 12)
  lagoon(site, lots.Skate, 9)
  lagoon(site, lots.Tennis, 8)
  site:put(huts, -11, lots.Fencing.z, { yaw = 90, room = 3 })
  site:keep(plan.area(-13, -8, lots.Fencing.z - 9, lots.Fencing.z + 9))
  site:put(huts, -34, -35, {})
  site:keep(plan.area(-43, -25, -37, -32))
  site:put_each(sunbathing(c.teal), { { -3, -31, 90 }, { 1, -37, 70 }, { -4, -41, 100 }, { 4, 52, 200 } }, 2)
  seafront(site)
end

local function villa(color)
  return props.house { size = { 6.5, 3.2, 5.5 }, color = c.white, roof = color, style = "hip", door = color }
end

return {
  level = 3,
  lighting = { sunColor = { 0.38, 0.34, 0.2 }, shadowColor = { 0.05, 0.3, 0.6, 0.28 } },
  land = { color = SAND, stripe = SAND, outside = SAND, patches = { "#f7dd9f", "#fdf0c8" }, shore = SHORE },
  paving = { pattern = "planks", color = "#a8703f", accents = { "#dca364", "#e5b274", "#d49a5c" },
    kerb = c.white,
    mosaic = { c.blue, c.white, c.coral } },
  street = { road = "#7784a0", marking = c.white, pavement = "#bfe9f5", shelter = c.blue,
    lamp = props.street_lamp { color = c.white } },
  fence = { style = "wood", color = c.tint(c.blue, 0.25) },
  lamp = props.lamp { color = c.white },
  bench = props.bench { color = c.cyan, frame = c.white },
  bed = s.row(2, { -0.75, 0 }, { 0.75, 0 }, function(i) return i == 1 and lifebuoy or ball end),
  flags = { props.flag { color = c.blue }, props.flag { color = c.coral, stripe = c.yellow } },
  garland = function(from, to) return props.bunting { from = from, to = to,
    colors = { c.blue, c.white, c.red } } end,
  ornaments = { sunbathing(c.coral), surfboards, sandcastle, hut(c.cyan) },
  landmarks = landmarks,
  trees = { palm, props.palm { color = c.green } },
  saplings = { { scale = 0.65, palm }, sunbathing(c.cyan), { scale = 0.65, palm } },
  shrubs = { props.bush { color = c.green, flowers = c.coral }, props.rock { color = c.silver },
    { scale = 2.2, props.tuft { color = c.green } } },
  flowers = { starfish(c.coral), starfish(c.pink), { scale = 1.5, props.tuft() },
    { scale = 1.5, props.tuft() } },
  blocks = function()
    return { { s.at({ -5, -5 }, villa(c.blue)), s.at({ 6, 6 }, villa(c.coral)),
      s.each({ { 6, -6 }, { -8, 5 } }, palm) },
      { s.polygon { pos = { 0, 0.03, 0 }, outline = scenery.blob(12), color = c.lawn },
        scenery.spread(7, { palm }, 5) },
      { s.at({ 0, -5 }, huts), s.row(3, { -7, 3 }, { 7, 5 }, function(i) return sunbathing(BRIGHT[i]) end) } }
  end,
  emblem = function()
    return { scenery.plinth(LAGOON, c.deepWater), s.at({ -1, -1 }, scenery.mound({ 5, 0.7, 5 }, SAND, SAND)),
      s.at({ -1.5, -1.5 }, lighthouse(), 50, 0.9), s.at({ -3, 2.8 }, palm, 270),
        s.at({ 2.2, -2 }, sunbathing(c.coral)),
      s.at({ 3.4, 3.8 }, scenery.boat(c.red), 130) }
  end,
}
