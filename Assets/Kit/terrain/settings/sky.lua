-- An island in the sky: marble and gold above the clouds, a rainbow for a street, a castle, and airships.
local areas = require "Kit.terrain.areas"
local c = require "Kit.palette"
local motion = require "Kit.terrain.motion"
local plan = require "Kit.plan"
local props = require "Kit.props"
local s = require "Kit.shapes"
local scenery = require "Kit.terrain.scenery"

local MEADOW, ROCK, LILAC = "#8fe8b4", "#a690d8", "#c9a8ff"
local RAINBOW = { "#ff7d8a", "#ffae63", "#ffe56b", "#86e58a", "#6fd0ff", "#a995ff" }
local cloud = scenery.cloud()

local function turret(radius, height, color)
  return { s.cylinder { radius = radius, height = height, sides = 8, color = c.white },
    s.cylinder { pos = { 0, height - 0.5, 0 }, radius = radius, topRadius = radius * 1.25, height = 0.6,
      sides = 8,
      color = c.gold },
    s.cone { pos = { 0, height + 0.1, 0 }, radius = radius * 1.25, height = radius * 3, sides = 8,
      color = color,
      fade = c.tint(color, 0.5) },
    s.around(4, radius * 0.94, s.box { pos = { 0, height * 0.6, 0 }, size = { radius * 0.4, 1.2, 0.15 },
      color = c.blue }, 22),
    s.at({ 0, height + radius * 3 - 0.4, 0 }, props.pennant { color = c.gold }) }
end

local function castle()
  return { shadow = "hull", s.box { size = { 8, 4, 8 }, color = c.white, top = LILAC },
    s.around(4, 3.9, s.row(4, { -2.4, 4, 0 }, { 2.4, 4, 0 },
      s.box { size = { 0.8, 0.6, 0.4 }, color = c.white })),
    s.grid(2, 2, { 8, 8 }, turret(1.2, 6, c.pink)), turret(2, 10, c.purple),
      s.at({ 2, -1.5 }, turret(1, 8.5, c.blue)),
    s.around(2, 4, props.door { size = { 2, 2.8 }, color = c.purple, frame = c.gold }, 0) }
end

-- A rock that hangs under a round lawn.
local function islet(radius)
  return { shadow = false,
    s.lathe { profile = { { 0, -radius * 1.5 }, { radius * 0.55, -radius * 0.8 }, { radius * 0.95, -0.4 } },
      sides = 8,
      rough = radius * 0.06, color = c.shade(ROCK, 0.3), fade = c.tint(ROCK), bottom = true },
    s.cylinder { pos = { 0, -0.6, 0 }, radius = radius, height = 0.6, sides = 10,
      color = c.shade(MEADOW, 0.1),
      top = MEADOW } }
end

local function crystals(color)
  return { shadow = "hull", s.around(4, 0.15, function(i)
    return s.lathe { rot = { i == 1 and 0 or 26, 0, 0 }, scale = i == 1 and 1 or 0.62, sides = 5,
      color = color,
      fade = c.tint(color, 0.75), profile = { { 0.22, 0 }, { 0.42, 1.5 }, { 0, 2.3 } } }
  end) }
end

local function rainbow(radius, width)
  return s.times(#RAINBOW, function(i)
    return s.ring { rot = { -90, 0, 0 }, radius = radius - (i - 1) * width, width = width, height = width,
      from = -90,
      to = 90, sides = 14, color = RAINBOW[i], glow = true, shadow = false, bottom = true }
  end)
end

local function airship(color)
  return { shadow = false,
    s.sphere { pos = { 0, 3, 0 }, rot = { 90, 0, 0 }, radius = { 1.9, 4.8, 1.9 }, sides = 12, rings = 7,
      color = color,
      stripe = c.white, bottom = true },
    s.box { size = { 1.3, 1.2, 3.2 }, taper = 1.2, color = c.gold },
    s.at({ 0, 3, -4.2 }, scenery.spokes(4, s.box { size = { 0.12, 2, 1.5 }, taper = 0.6, color = c.gold })) }
end

local function floating(shapes, seconds) return motion.sway(shapes, { 0, 0.7, 0 }, seconds, 16) end
local gem = motion.with(s.lathe { profile = { { 0.9, 0 }, { 0.45, 0.3 }, { 0.4, 0.7 }, { 0.7, 0.95 } },
  sides = 8,
    color = c.white, top = c.gold },
  { { 0, 1.2, 0 }, motion.spin(s.lathe { profile = { { 0, 0 }, { 0.75, 1 }, { 0, 2 } }, sides = 6,
    color = c.pink,
    stripe = LILAC, bottom = true, shadow = false }, { 0, 360, 0 }, 6, 3) })
local function candy_tree(color)
  return { s.cylinder { radius = 0.22, topRadius = 0.14, height = 2.6, sides = 5, color = c.white },
    { shadow = "hull", s.at({ 0, 2.8, 0 }, { smooth = true, s.times(3, function(i)
      return s.sphere { pos = { (i - 2) * 0.85, i % 2 * -0.45 + 0.3, i % 2 * 0.3 }, radius = i == 2 and 1.2
        or 0.85,
        sides = 7, rings = 4, color = color, fade = c.tint(color, 0.6) }
    end) }) } }
end

-- The lawn ends just outside the fence, but for a landing by the forecourt and the bus stop.
local grounds = plan.grounds
local ISLAND = plan.area(grounds.x0 - 1, grounds.x1 + 0.6, grounds.z0 - 1, grounds.z1 + 1)
local LANDING = plan.area(ISLAND.x1, plan.pavement.x0, -10, 55)

local function land()
  local shapes = {}
  for z = ISLAND.z0, ISLAND.z1 - 1, ISLAND.depth / 44 do
    table.insert(shapes, areas.flat(plan.area(ISLAND.x0, ISLAND.x1, z,
      math.min(z + ISLAND.depth / 44, ISLAND.z1)),
      plan.height.lawn, #shapes % 2 == 0 and MEADOW or c.tint(MEADOW, 0.15)))
  end
  table.insert(shapes, areas.flat(LANDING, plan.height.lawn, MEADOW))
  return shapes
end

local function cliffs(site)
  local crags = s.times(3, function(i)
    return s.lathe { profile = { { 0, -8 - i * 2.5 }, { 2.6, -4.5 }, { 3.9, -0.9 }, { 3.6, -0.3 } },
      sides = 6, rough = 0.22,
      color = c.shade(ROCK, 0.25), fade = c.tint(ROCK), bottom = true, shadow = false }
  end)
  local function edge(from, to)
    local count = math.floor(s.span(from, to) / 4.5)
    for i = 0, count do
      local place = s.between(from, to, i / count)
      site:put(crags[math.random(#crags)], place[1], place[3], { yaw = math.random(0, 359) })
    end
  end
  local x0, x1, z0, z1 = ISLAND.x0 + 2, ISLAND.x1 - 3, ISLAND.z0 + 2, ISLAND.z1 - 2
  edge({ x1, z0 }, { x1, z1 })
  edge({ x0, z1 }, { x1, z1 })
  for z = ISLAND.z0 - 60, ISLAND.z1 + 60, 7 do
    site:put(cloud, areas.roadway.x1 + 0.8 + math.random(), z,
      { y = -1.6, yaw = math.random(0, 359), scale = 1.2 })
  end
  local verge = plan.area(ISLAND.x1, plan.pavement.x0 - 0.8, ISLAND.z0, ISLAND.z1)
  for _, void in ipairs(areas.without(verge, { LANDING })) do site:keep(void) end
end

local function landmarks(site)
  cliffs(site)
  site:put(castle(), -34, -42, { room = 7, scale = 1.2 })
  site:put(castle(), -73, 72, { yaw = 90, room = 6 })
  site:put(scenery.pond(7, { bank = c.white, water = "#8fe6ff", deep = c.sky }), -68, -41, { room = 6.5 })
  site:put(rainbow(9, 0.45), -68, -41, { yaw = 48 })
  local gateway = { rainbow(4.9, 0.18), s.mirror_x(s.at({ 4.4, 0 }, cloud, 90, 0.55)) }
  site:put(gateway, -44, plan.paths.promenade.z, { yaw = 90 })
  site:put(gem, -56, 27, { scale = 2, room = 2 })

  site:put(floating({ shadow = false, islet(7), s.at({ 0, 0 }, castle(), 0, 0.85) }, 8), 46, 22, { y = -6 })
  site:put(floating({ shadow = false, islet(2.4), candy_tree(c.blossom) }, 5), 32, 38, { y = -2 })
  site:put(scenery.circling(airship(c.coral), 13, 50), 50, -14, { y = -3 })
  site:put(scenery.circling(airship(c.blue), 14, 60), -30, 108, { y = -3 })
  for i, place in ipairs { { 36, 62 }, { -100, 10 }, { -10, -64 }, { 34, -40 } } do
    site:put(scenery.flying_balloon(RAINBOW[i], c.white, 7 + i), place[1], place[2], { y = -3 })
  end
end

return {
  level = 7,
  lighting = { sunColor = { 0.38, 0.32, 0.18 }, ambientAbove = { 0.7, 0.72, 0.87 },
    shadowColor = { 0.3, 0.2, 0.7, 0.26 }, sky = "#58aefc", horizon = "#ffc9ec" },
  land = land,
  paving = { pattern = "inlay", color = "#ffcf4d", accents = { "#ffffff", "#efe8ff" }, kerb = c.gold,
    mosaic = { c.gold, LILAC, c.white } },
  street = { road = LILAC, lanes = RAINBOW, marking = c.white, pavement = c.snow, shelter = c.pink,
    lamp = props.lamp { color = c.gold } },
  fence = { shadow = "hull", s.row(5, { 0.67, 0 }, { 3.33, 0 },
    s.box { size = { 0.16, 0.9, 0.16 }, color = c.white }),
    s.box { pos = { 2, 0.9, 0 }, size = { 4, 0.14, 0.3 }, color = c.gold },
    s.box { size = { 0.45, 1.2, 0.45 }, color = c.white },
    s.cone { pos = { 0, 1.2, 0 }, radius = 0.3, height = 0.5, sides = 4, color = c.pink } },
  lamp = props.lamp { color = c.gold },
  bench = props.bench { color = c.white, frame = c.gold },
  bed = props.flower_bed { size = { 3, 1.2 }, colors = RAINBOW, edge = c.gold },
  flags = { props.banner { color = c.pink }, props.banner { color = c.purple } },
  garland = function(from, to) return props.bunting { from = from, to = to, colors = RAINBOW } end,
  ornaments = { gem, { rainbow(1.7, 0.13), s.mirror_x(s.at({ 1.3, 0 }, cloud, 0, 0.35)) },
    floating(s.at({ 0, 1.6, 0 }, { islet(1), s.at({ 0, 0 }, crystals(c.cyan), 0, 0.6) }), 4) },
  landmarks = landmarks,
  trees = { candy_tree(c.pink), candy_tree(LILAC), candy_tree(c.gold), candy_tree(c.sky) },
  saplings = { crystals(c.purple), crystals(c.cyan), { scale = 0.6, candy_tree(c.pink) } },
  shrubs = { { scale = 0.42, cloud }, { scale = 0.45, crystals(c.pink) } },
  flowers = { props.flowers { color = c.gold }, props.flowers { color = c.white },
    props.flowers { color = LILAC } },
  blocks = function()
    local bank = { s.at({ -4, -17, 3 }, cloud, 0, 4), s.at({ 8, -11, -7 }, cloud, 70, 2) }
    return { bank, { shadow = false, s.at({ 3, -9, 2 },
      { islet(4), s.at({ 1, 1 }, candy_tree(c.pink)), s.at({ -1.5, -1 }, crystals(c.cyan)) }),
      s.at({ -7, -18, -6 }, cloud, 0, 2.6) }, s.at({ 0, -24, 0 }, cloud, 30, 5), bank,
      { shadow = false, s.at({ 0, -12, 0 }, { islet(4.5), turret(1.4, 5, c.pink) }),
        s.at({ 7, -16, 7 }, cloud, 0, 2) } }
  end,
  emblem = function()
    return { islet(6), s.at({ 0, 0 }, castle(), 0, 0.68), s.at({ -2.5, -2.5 }, rainbow(8, 0.4), 48),
      s.at({ 5.5, -1.5, -3 }, cloud, 0, 1.2), s.at({ -3, -2, 6 }, cloud, 60, 1.3) }
  end,
}
