-- A village green: mown grass and picket fences, a windmill, a duck pond, a fair, and cottages among fields.
local c = require "Kit.palette"
local motion = require "Kit.terrain.motion"
local plan = require "Kit.plan"
local props = require "Kit.props"
local s = require "Kit.shapes"
local scenery = require "Kit.terrain.scenery"

local HUB = { 0, 7.2, 2.1 }

local mill = {
  { shadow = "hull",
    s.cylinder { radius = 2.6, topRadius = 2.4, height = 1.2, sides = 8, color = c.stone },
    s.cylinder { radius = 2.3, topRadius = 1.5, height = 6.6, sides = 8, color = c.white },
    s.lathe { profile = { { 1.9, 6.5 }, { 1.7, 7.6 }, { 0.9, 8.7 }, { 0, 9.1 } }, sides = 8,
      color = c.red } },
  s.ring { pos = { 0, 2.9, 0 }, radius = 2.7, width = 0.9, height = 0.2, sides = 8, color = c.wood,
    shadow = false },
  s.at({ 0, 2.55 }, props.door { color = c.red }),
}
local sails = { shadow = false, bottom = true,
  s.sphere { radius = 0.4, sides = 6, rings = 3, color = c.gold },
  scenery.spokes(4, {
    s.box { size = { 0.18, 4.8, 0.18 }, color = c.darkWood },
    s.times(4, function(i)
      return s.box { pos = { 0.62, 0.3 + i * 0.9, 0 }, size = { 1.1, 0.82, 0.06 },
        color = i % 2 == 0 and c.coral or c.cream }
    end) }),
}

local sheep = { shadow = "hull",
  s.grid(2, 2, { 0.4, 0.6 }, s.cylinder { radius = 0.07, height = 0.4, sides = 3, color = c.charcoal }),
  s.sphere { pos = { 0, 0.7, 0 }, radius = { 0.48, 0.42, 0.66 }, sides = 6, rings = 4, rough = 0.04,
    color = c.white },
  s.box { pos = { 0, 0.7, 0.68 }, size = { 0.3, 0.34, 0.4 }, taper = 0.8, color = c.charcoal },
}
local haystack = s.lathe { profile = { { 0.9, 0 }, { 1, 0.8 }, { 0.6, 1.5 }, { 0, 1.9 } }, sides = 7,
  color = c.gold,
  fade = c.yellow }
local well = {
  s.ring { radius = 0.9, width = 0.25, height = 0.75, sides = 8, color = c.stone },
  s.disc { pos = { 0, 0.5, 0 }, radius = 0.7, sides = 8, color = c.deepWater },
  s.mirror_x(s.box { pos = { 0.75, 0 }, size = { 0.14, 1.9, 0.14 }, color = c.darkWood }),
  s.at({ 0, 1.9, 0 }, props.roof { size = { 1.3, 0.9 }, height = 0.5, color = c.red, wall = c.wood }),
}
local apple = props.round_tree { fruit = c.red }

local function cottage(roof, wall)
  return { props.house { size = { 6, 2.9, 4.4 }, color = wall or c.cream, roof = roof, door = roof },
    s.box { pos = { 1.7, 3.4, -0.6 }, size = { 0.6, 1.6, 0.6 }, color = c.brick, top = c.charcoal } }
end

local function field(width, depth, soil, crop)
  return { shadow = false,
    s.patch { pos = { 0, 0.03, 0 }, size = { width, depth }, corner = 1, color = soil },
    s.row(width // 1.6, { 1.1 - width / 2, 0 }, { width / 2 - 1.1, 0 }, function(i)
      local color = s.cycle(crop, i)
      return s.box { size = { 1.05, 0.45, depth - 1.4 }, taper = { 0.5, 0.98 }, color = c.shade(color, 0.1),
        fade = color }
    end) }
end

local function maypole()
  return { s.cylinder { radius = 0.12, height = 5.5, sides = 6, color = c.white, stripe = c.red },
    s.sphere { pos = { 0, 5.6, 0 }, radius = 0.3, sides = 6, rings = 3, color = c.gold },
    s.around(8, 0, function(i)
      return s.sheet { points = { { 0, 5.3, 0 }, { -0.16, 0.6, 2.3 }, { 0.16, 0.6, 2.3 } }, shadow = false,
        color = s.cycle(c.festive, i), glow = true }
    end) }
end

local function landmarks(site)
  local lots = plan.sports
  local windmill = motion.with(mill, { HUB, motion.spin(sails, { 0, 0, 360 }, 12, 6) })
  site:put(windmill, -59, 24, { yaw = 65, room = 4.5 })
  site:put(windmill, -6, -15, { yaw = 55, room = 4.5 })
  site:put(field(8, 11, c.dirt, { c.red, c.yellow, c.pink, c.white }), 2.5, -7.5, { room = 5 })
  site:put_each(haystack, { { -11, -6 }, { -8.5, -4.5 } }, 1.2)

  site:put(scenery.pond(8, { s.around(5, 7.4, props.rock(), 20) }), lots.Swimming.x + 2, 9, { room = 7.5 })
  site:put(scenery.circling({ scenery.duck(c.white), s.row(3, { 0.2, -1 }, { 0.9, -2.4 },
    { scale = 0.6, scenery.duck(c.yellow) }) }, 3.6, 30), lots.Swimming.x + 2, 9, { y = 0.02 })

  local fair = lots.Tennis
  site:put(motion.spin(maypole(), { 0, 360, 0 }, 14, 6), fair.x, fair.z - 4, { room = 4.5 })
  site:put(props.tent { color = c.red }, fair.x - 7, fair.z - 7, { room = 2.5 })
  site:put(props.tent { color = c.blue }, fair.x - 6, fair.z + 2, { room = 2.5 })
  site:put(scenery.stall(c.green, { c.red, c.orange, c.lime }), fair.x + 1, fair.z - 11, { room = 2 })
  site:put_each(props.picnic_table(), { { fair.x + 6, fair.z - 2, 20 }, { fair.x + 2, fair.z + 4, 100 } }, 2)

  local pasture = lots.Football
  site:put({ props.fence { points = s.rectangle(20, 18), closed = true },
    s.scatter(9, { -8, -7 }, { 8, 7 }, sheep, 2.5) }, pasture.x + 3, pasture.z, { room = 10.5 })
  site:put(s.grid(5, 4, { 3.8, 3.8 }, apple), lots.Skate.x, lots.Skate.z, { room = 9 })
  site:put(field(20, 16, c.dirt, { c.gold, c.yellow }), lots.Golf.x + 2, lots.Golf.z, { room = 10 })
  site:put(cottage(c.coral), lots.Fencing.x, lots.Fencing.z, { yaw = 90, room = 5 })

  site:put(scenery.flying_balloon(c.red, c.cream, 9), 36, 22, { y = 5 })
end

local woods = { scenery.far_tree(c.leaf), scenery.far_tree(c.lightLeaf), scenery.far_tree(c.darkLeaf),
  props.poplar() }
local function farm(soil, crop)
  return { field(19, 17, soil, crop), s.row(4, { -10, 11 }, { 10, 11 }, function(i) return woods[i] end),
    s.at({ 11, -6 }, haystack) }
end
local function hamlet(first, second)
  return { s.at({ -5, -5 }, cottage(first)), s.at({ 6, 5 }, cottage(second, c.white), 90),
    s.at({ 6, -6 }, field(7, 7, c.dirt, { c.lime, c.orange })),
    s.each({ { -8, 4 }, { -3, 9 }, { -10, 10 } }, function(i) return woods[i] end),
    s.each({ { -2, 2 }, { 0.5, -1 } }, sheep) }
end
local country = { hamlet(c.red, c.blue), scenery.spread(17, woods), farm(c.dirt, { c.gold, c.yellow }),
  hamlet(c.orange, c.teal), farm(c.turf, { c.purple, c.tint(c.purple) }) }

return {
  level = 1,
  lighting = {},
  land = { color = c.grass, stripe = c.mix(c.grass, c.lawn, 0.55), outside = c.mix(c.grass, c.turf, 0.25) },
  paving = { pattern = "flagstones", color = "#f1dcae", accents = { "#f8e9c6", "#e8cf9c", "#f5e3ba" },
    kerb = c.kerb,
    mosaic = { c.coral, c.cream, c.gold } },
  street = { road = c.asphalt, marking = c.white, pavement = c.paving, shelter = c.red, lamp = props.lamp() },
  fence = { style = "picket" },
  lamp = props.lamp(),
  bench = props.bench(),
  bed = props.flower_bed { size = { 3, 1.2 } },
  flags = { props.flag { color = c.red }, props.flag { color = c.gold }, props.flag { color = c.blue } },
  garland = function(from, to) return props.bunting { from = from, to = to } end,
  ornaments = { well, { haystack, s.at({ 1, 1 }, sheep, 70) }, props.picnic_table() },
  landmarks = landmarks,
  trees = { props.tree(), props.tree { color = c.lightLeaf }, props.tree(), props.poplar() },
  saplings = { apple, props.round_tree { color = c.leaf } },
  shrubs = { props.bush(), props.bush { flowers = c.white }, props.bush { flowers = c.pink } },
  flowers = { props.flowers { color = c.yellow }, props.flowers { color = c.red },
    props.flowers { color = c.white },
    props.tuft() },
  blocks = function() return country end,
  emblem = function()
    return { scenery.plinth(c.grass, c.dirt), s.at({ -1, -1 },
      { mill, s.at(HUB, { rot = { 0, 0, 40 }, sails }) }, 50),
      s.at({ -3, 4.2 }, props.tree()), s.at({ 4.4, -2.4 }, apple), s.at({ 3.6, 3 }, sheep, 110, 1.5) }
  end,
}
