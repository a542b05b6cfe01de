-- An alpine resort: snow and firs, chalets with lit windows, frozen ponds, and a cable car up to the peaks.
local c = require "Kit.palette"
local motion = require "Kit.terrain.motion"
local plan = require "Kit.plan"
local props = require "Kit.props"
local s = require "Kit.shapes"
local scenery = require "Kit.terrain.scenery"

local SNOW, DRIFT = "#eef5ff", "#dbe9fb"
local fir = props.pine { snow = true }

local function chalet(width, height, color)
  local depth, rise = width * 0.9, width * 0.42
  local lit = s.panel { pos = { 0, 0, 0.03 }, size = { 1, 1.1 }, color = c.gold, fade = c.lamplight,
    glow = true }
  local function gable(half, y, length, paint)
    return s.cutout { pos = { 0, y, 0 }, depth = length, color = paint, outline = {
      { -half, -0.3 }, { 0, rise }, { half, -0.3 }, { half, 0.05 }, { 0, rise + 0.4 }, { -half, 0.05 } } }
  end
  local windows = s.times(height // 2.5, function(floor)
    return s.row(width // 2.2, { 1.3 - width / 2, floor * 2.5 - 1.5, 0 },
      { width / 2 - 1.3, floor * 2.5 - 1.5, 0 }, lit)
  end)
  return { shadow = "hull",
    s.box { size = { width, height, depth }, color = c.wood },
    s.box { size = { width + 0.2, 0.7, depth + 0.2 }, color = c.gray },
    s.cutout { pos = { 0, height, 0 }, outline = { { -width / 2, 0 }, { width / 2, 0 }, { 0, rise } },
      depth = depth,
      color = c.darkWood },
    gable(width / 2 + 0.7, height - 0.1, depth + 1.3, color),
      gable(width / 2 + 0.45, height + 0.25, depth + 0.9, c.snow),
    s.box { pos = { 0, height - 0.5, depth / 2 + 0.3 }, size = { width * 0.8, 0.6, 0.6 }, color = color,
      top = c.snow },
    s.box { pos = { width * 0.22, height, -1 }, size = { 0.8, rise + 0.6, 0.8 }, color = c.gray,
      top = c.charcoal },
    s.around(2, depth / 2, windows), s.around(2, width / 2, windows, 90) }
end

local function peak(radius, height)
  local line = 0.45
  return { shadow = false,
    s.lathe { profile = { { radius, -1 }, { radius * 0.72, height * 0.22 }, { radius * 0.5, height * line } },
      sides = 7,
      rough = radius * 0.07, color = DRIFT, fade = "#5f78b8" },
    s.lathe { profile = { { radius * 0.5, height * line }, { radius * 0.27, height * 0.72 }, { 0, height } },
      sides = 7,
      rough = radius * 0.07, color = DRIFT, fade = c.white } }
end

local function ball(y, radius)
  return s.sphere { pos = { 0, y, 0 }, radius = radius, rings = 5, color = DRIFT, fade = c.white,
    smooth = true }
end
local snowman = { shadow = "hull", ball(0.6, 0.75), ball(1.5, 0.55), ball(2.25, 0.42),
  s.torus { pos = { 0, 1.92, 0 }, radius = 0.36, tubeRadius = 0.13, sides = 8, color = c.red },
  s.lathe { profile = { { 0.48, 2.55 }, { 0.28, 2.62 }, { 0.3, 3.05 } }, sides = 8, color = c.black },
  s.cone { pos = { 0, 2.25, 0.36 }, rot = { 90, 0, 0 }, radius = 0.09, height = 0.45, sides = 4,
    color = c.orange },
  s.mirror_x { s.sphere { pos = { 0.15, 2.38, 0.36 }, radius = 0.06, sides = 4, rings = 2, color = c.black },
    s.tube { points = { { 0.4, 1.6, 0 }, { 1.15, 2.1, 0 } }, color = c.darkWood } } }
local festive_fir = { scale = 0.7, props.pine(),
  s.around(9, 0, function(i)
    return s.sphere { pos = { 0, 1.1 + i % 3 * 1.1, 1.4 - i % 3 * 0.36 }, radius = 0.2, sides = 4, rings = 3,
      color = s.cycle({ c.red, c.gold, c.cyan, c.pink }, i), glow = true, shadow = false }
  end),
  s.cutout { pos = { 0, 5.3, 0 }, outline = s.star(10, 0.55, 0.24), depth = 0.15, color = c.yellow,
    glow = true } }
local skis = s.row(4, { -0.9, 0 }, { 0.9, 0 }, function(i)
  return s.mirror_x(s.box { pos = { 0.1, 0 }, rot = { -8, 0, 4 }, size = { 0.15, 2.1, 0.05 },
    color = c.festive[i] })
end)

local function cabin(color)
  return { shadow = false, s.box { pos = { 0, -1.1, 0 }, size = { 0.12, 1.1, 0.12 }, color = c.charcoal },
    s.box { pos = { 0, -2.9, 0 }, size = { 1.7, 1.9, 2.1 }, bevel = 0.3, color = color, top = c.snow },
    s.box { pos = { 0, -2, 0 }, size = { 1.74, 0.65, 1.4 }, color = c.window },
    s.box { pos = { 0, -2, 0 }, size = { 1.1, 0.65, 2.14 }, color = c.window } }
end

-- It runs beside the street, as far as can be seen each way.
local function cable_car(site)
  local x, height, spacing, reach = 32, 7.5, 22, 220
  local pylon = { s.box { size = { 0.8, height + 0.3, 0.8 }, taper = 0.5, color = c.slate },
    s.box { pos = { 0, height + 0.1, 0 }, size = { 4.6, 0.3, 0.5 }, color = c.red, top = c.snow } }
  for z = -reach, reach, 2 * spacing do site:put(pylon, x, z + 10) end
  for side, color in ipairs { c.red, c.gold } do
    local way = side * 2 - 3
    site:put(s.box { size = { 0.09, 0.09, 2 * reach }, color = c.charcoal, shadow = false }, x + way * 2, 0,
      { y = height })
    site:put(motion.convey(s.row(2 * reach // spacing + 1, { 0, -reach }, { 0, reach }, cabin(color)),
      { 0, 0, way * spacing }, 12, 2 * reach), x + way * 2, 0, { y = height })
  end
end

local function frozen_pond(radius)
  return { shadow = false,
    s.polygon { pos = { 0, 0.04, 0 }, outline = scenery.blob(radius, 1, 20), color = "#9fdcf7" },
    s.polygon { pos = { 0, 0.055, 0 }, outline = scenery.blob(radius * 0.7, 1, 20), color = "#bfeaff" },
    s.around(3, radius * 0.2, s.arc { pos = { 0, 0.07, 0 }, radius = radius * 0.35, to = 200,
      color = c.white }) }
end

local function landmarks(site)
  local lots = plan.sports
  site:put(chalet(11, 5.2, c.maroon), -34, -42, { room = 7 })
  site:put(chalet(9, 5.2, c.red), -72, 72, { yaw = 90, room = 6 })
  site:put(chalet(7, 3, c.red), lots.Fencing.x - 4, lots.Fencing.z - 4, { yaw = 90, room = 5 })
  site:put(frozen_pond(5), lots.Fencing.x + 5, lots.Fencing.z + 3, { room = 4.5 })
  site:put(frozen_pond(9), lots.Skate.x, lots.Skate.z, { room = 8 })
  site:put(motion.spin(snowman, { 0, 360, 0 }, 9, 4), lots.Skate.x, lots.Skate.z, { scale = 1.3 })
  site:put(festive_fir, -56, 27, { scale = 1.9, yaw = 50, room = 2 })
  cable_car(site)
  site:add { name = "Snowfall", pos = { plan.grounds.x + 10, 14, plan.grounds.z },
    components = { { "ParticleSystem",
    shape = "puff", loop = true, rate = 70, maxParticles = 700, area = { 120, 0, 140 },
      direction = { 0.2, -1, 0.1 },
    spread = 12, lifetime = 9, speed = { 1.2, 1.7 }, size = { 0.18, 0.3 } } } }
end

local far_fir = { shadow = "hull", s.times(2, function(tier)
  return s.cone { pos = { 0, tier * 2 - 1.6, 0 }, radius = 2.7 - tier * 0.65, height = 3.6, sides = 6,
    color = c.shade(c.darkLeaf, 0.15), fade = c.snow }
end) }

return {
  level = 5,
  lighting = { sunDirection = { -0.55, -0.76, 0.3 }, sunColor = { 0.38, 0.33, 0.18 },
    ambientAbove = { 0.68, 0.73, 0.87 }, shadowColor = { 0.12, 0.3, 0.8, 0.3 }, sky = "#cfe8ff" },
  land = { color = SNOW, stripe = SNOW, outside = SNOW, patches = { DRIFT, "#fbfdff" } },
  paving = { pattern = "flagstones", color = "#6f8ed8", accents = { "#86a3e2", "#5f7fcb", "#9cb5ec" },
    kerb = c.snow,
    mosaic = { c.red, c.ice, c.blue } },
  street = { road = "#55627f", marking = c.ice, pavement = "#c5d3e8", shelter = c.red,
    lamp = props.lamp { color = c.maroon } },
  fence = { props.fence { from = { 0, 0 }, to = { 4, 0 }, color = c.darkWood },
    s.box { pos = { 2, 0.88, 0 }, size = { 4, 0.12, 0.2 }, color = c.snow, shadow = false } },
  lamp = props.lamp { color = c.maroon },
  bench = props.bench { color = c.red },
  bed = s.row(3, { -1, 0 }, { 1, 0 }, function(i)
    local size = 0.6 + i % 2 * 0.2
    return { rot = { 0, i * 25, 0 }, s.box { size = size, color = c.festive[i] },
      s.box { size = { 0.14, size + 0.02, size + 0.03 }, color = c.white } }
  end),
  flags = { props.flag { color = c.red }, props.flag { color = c.navy } },
  garland = function(from, to) return scenery.lights(from, to, { c.red, c.gold, c.green, c.cyan }, 0.2) end,
  ornaments = { snowman, festive_fir, skis, scenery.stall(c.red, { c.darkWood, c.gold, c.cream }) },
  landmarks = landmarks,
  trees = { { scale = 0.85, fir }, { scale = 0.85,
    props.pine { snow = true, color = c.shade(c.teal, 0.35) } } },
  saplings = { { scale = 0.6, fir }, { scale = 0.55, props.pine() }, festive_fir },
  shrubs = { props.rock { color = c.gray }, scenery.mound({ 0.9, 0.55, 0.7 }, DRIFT, c.white),
    props.bush { color = c.darkLeaf, flowers = c.red } },
  flowers = { { scale = 0.25, fir }, scenery.mound({ 0.45, 0.3, 0.4 }, DRIFT, c.white) },
  blocks = function(side)
    local forest = s.scatter(15, { -8, -9 }, { 8, 9 }, far_fir, 3.4)
    local hamlet = { s.at({ -3, -4 }, chalet(6.5, 3, c.red)), s.at({ 5, 5 }, chalet(5, 3, c.teal), 90),
      s.each({ { 6, -6 }, { -7, 6 }, { -3, 8 } }, far_fir) }
    if side == "back" then return { peak(17, 22), forest, peak(15, 15), hamlet, forest } end
    return { forest, hamlet, { frozen_pond(7), s.around(5, 9, far_fir) } }
  end,
  emblem = function()
    return { scenery.plinth(SNOW, c.slate), s.at({ -2, 1, -2 }, peak(4.6, 11)),
      s.at({ 2.6, 1 }, chalet(5, 3, c.red), 20, 0.75),
      s.at({ -2.6, 4.4 }, fir), s.at({ 3.6, -4 }, fir), s.at({ 1.2, 5.2 }, snowman, 50, 0.8) }
  end,
}
