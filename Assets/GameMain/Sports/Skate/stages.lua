-- The rink as a flooded field between banks of snow, a club, a stage for shows and a palace of ice.

local c = require "Kit.palette"
local effects = require "Kit.effects"
local fittings = require "Kit.sports.fittings"
local halls = require "Kit.sports.halls"
local plan = require "Kit.plan"
local props = require "Kit.props"
local s = require "Kit.shapes"
local scenery = require "Kit.terrain.scenery"
local sport = require "GameMain.Sports.Skate.sport"

local rink, inside = sport.rink, sport.inside
local ice = rink.ice
local WALK = plan.area(ice.x0 - 0.6, inside.x1, -8.6, 9.3)
local ICE = c.mix(c.ice, c.sky, 0.45)

local function at_back(x, z, shapes) return s.at({ x, z }, shapes, 90) end
local function on_ice(layer, shapes)
  return { pos = { ice.x, 0.02 + layer * 0.012, ice.z }, shadow = false, shapes }
end

-- piece(length, number) along each straight of the rim, which leaves the gates open. A piece lies along x.
local function rim(piece)
  local x, z, corner, gap = ice.width / 2, ice.depth / 2, rink.corner, rink.gateWidth / 2
  local outer, inner = 1.5 * rink.pitch, 0.5 * rink.pitch
  local straights = { { { 0, z }, { inner - gap, z } }, { { inner + gap, z }, { outer - gap, z } },
    { { outer + gap, z }, { x - corner * 0.3, z - corner * 0.3 } },
    { { x - corner * 0.3, z - corner * 0.3 }, { x, z - corner } },
    { { x, z - corner }, { x, z / 2 - 0.6 } }, { { x, z / 2 - 0.6 }, { x, 0 } } }
  return s.at(ice.center, s.mirror_x(s.mirror_z(s.times(#straights, function(i)
    local from, to = table.unpack(straights[i])
    local length, yaw = s.span(from, to)
    return s.at(s.between(from, to, 0.5), piece(length + 0.08, i), yaw)
  end))))
end

local function boards(colors, cap)
  return rim(function(length, i)
    return { s.box { size = { length, 0.7, 0.2 }, color = s.cycle(colors, i) },
      s.box { pos = { 0, 0.7, 0 }, size = { length, 0.1, 0.3 }, color = cap, shadow = false } }
  end)
end

-- The snow, the way round and the ice, with the tracks of skates on it.
local function ground(walk, color)
  local tracks = s.grid(4, 2, { rink.pitch, ice.depth / 2 }, function(column, row)
    local start = column * 100 + row * 170
    return { scale = { 0.6, 1, 1 },
      s.arc { radius = 2.3, width = 0.07, from = start, to = start + 200, sides = 7,
        color = c.tint(color, 0.7) } }
  end)
  return { fittings.floor(inside, -0.01, c.snow), fittings.floor(WALK, 0.005, walk),
    on_ice(0, s.patch { size = { ice.width, ice.depth }, corner = rink.corner, color = color }),
    on_ice(1, tracks) }
end

local function snowflake(radius, color)
  local function twig(from, length)
    return s.polyline { width = radius * 0.07, color = color,
      points = { { -length, from + length }, { 0, from }, { length, from + length } } }
  end
  return s.around(6, 0, { s.polyline { points = { { 0, 0 }, { 0, radius } }, width = radius * 0.08,
    color = color },
    twig(radius * 0.4, radius * 0.2), twig(radius * 0.68, radius * 0.16) })
end

local function firs(places) return s.each(places, props.pine { snow = true }) end

local function drifts()
  return s.row(3, { -11.5, 10.2 }, { 8.6, 10.2 }, scenery.mound({ 1.2, 0.55, 0.7 }, c.ice, c.white))
end

local function snowfall()
  return effects.puff { name = "Snowfall", pos = { -1, 8, 0 }, loop = true, burst = 0, rate = 14,
    area = { 20, 0, 18 }, direction = { 0.2, -1, 0 }, spread = 15, speed = { 1.4, 2 }, drag = 0, gravity = 0,
    lifetime = 4, size = { 0.16, 0.28 }, colors = { c.white } }
end

-- Lanterns on wooden poles along the far side of the rink, as a village strings them over its pond.
local function lanterns()
  local z, height = ice.z0 - 1.5, 3.4
  local poles = { ice.x0 - 0.4, ice.x, ice.x1 + 0.4 }
  local colors = { c.yellow, c.orange, c.pink, c.lamplight }
  return { s.each(s.times(#poles, function(i) return { poles[i], z } end),
      s.cylinder { radius = 0.09, height = height + 0.2, sides = 5, color = c.wood, top = c.darkWood }),
    s.times(#poles - 1, function(i)
      return scenery.lights({ poles[i], height, z }, { poles[i + 1], height, z }, colors, 0.2)
    end) }
end

-- An iron drum with a fire in it, to warm the hands at.
local function brazier()
  return { shadow = "hull",
    s.cylinder { radius = 0.36, topRadius = 0.4, height = 0.8, sides = 7, color = c.charcoal, stripe = c.slate },
    { glow = true, shadow = false,
      s.cone { pos = { 0, 0.78, 0 }, radius = 0.32, height = 0.55, sides = 5, color = c.orange },
      s.cone { pos = { 0.06, 0.8, 0.04 }, radius = 0.18, height = 0.75, sides = 4, color = c.yellow } } }
end

-- A wooden sledge, 1.3 m long.
local function sledge()
  return { shadow = "hull",
    s.box { pos = { 0, 0.28, 0 }, size = { 0.55, 0.07, 1.1 }, color = c.red, top = c.coral },
    s.mirror_x(s.tube { points = { { 0.24, 0.03, -0.55 }, { 0.24, 0.03, 0.5 }, { 0.24, 0.2, 0.68 } },
      radius = 0.03, sides = 3, color = c.darkWood }),
    s.mirror_x(s.box { pos = { 0.24, 0, 0 }, size = { 0.05, 0.28, 0.7 }, color = c.darkWood }) }
end

-- A goal of sticks for a game of hockey at one end of the pond; its mouth faces +x.
local function little_goal()
  local stick = s.box { size = { 0.08, 0.08, 1.5 }, center = true, color = c.darkWood }
  return { shadow = "hull", s.at({ 0, 0.75, 0 }, stick), s.at({ -0.5, 0.04, 0 }, stick),
    s.mirror_z(s.box { pos = { 0, 0, 0.71 }, size = { 0.08, 0.79, 0.08 }, color = c.darkWood }),
    s.mirror_z(s.tube { points = { { 0, 0.75, 0.71 }, { -0.5, 0.05, 0.71 } }, radius = 0.04, sides = 3,
      color = c.darkWood }),
    s.sheet { color = c.alpha(c.white, 0.6), points = { { 0, 0.75, -0.7 }, { 0, 0.75, 0.7 }, { -0.5, 0.05, 0.7 },
      { -0.5, 0.05, -0.7 } } } }
end

-- Where the wind has swept snow over the pond, and where its ice is clear.
local function frost()
  return { s.each({ { -5.2, -3.8 }, { 4.6, 4.4 }, { 1.2, -4.6 }, { -6, 4.8 } }, function(i)
    return { rot = { 0, i * 50, 0 }, scale = { 1.5, 1, 0.8 },
      s.polygon { outline = scenery.blob(1, i, 9), color = c.mix(ICE, c.white, 0.55), shadow = false } }
  end) }
end

local function field()
  return sport:stage {
    fence = { style = "wood", posts = c.wood }, paving = c.silver, bounce = drifts(),
    ground(c.mix(c.silver, c.snow, 0.3), c.mix(ICE, c.water, 0.15)),
    rim(function(length)
      return s.box { size = { length + 0.1, 0.5, 0.8 }, taper = { 0.9, 0.4 }, rough = 0.06, color = c.ice,
        top = c.white }
    end),
    at_back(-11.3, -1, props.house { size = { 3.4, 2.4, 2.6 }, color = c.wood, roof = c.snow }),
    firs { { -11.4, -8.8 }, { -11.6, -5.2 }, { -11.4, 6.4 } },
    lanterns(), s.at({ -10.9, 2.2 }, brazier()), s.at({ -11, 4.2 }, sledge(), 20),
    on_ice(2, frost()), s.at({ ice.x0 + 0.9, 0.02, ice.z }, little_goal(), 0, 1.4),
    s.at({ ice.x1 - 0.9, 0.02, ice.z }, little_goal(), 180, 1.4),
  }
end

local function club()
  local markings = { s.arc { radius = 2.2, width = 0.16, sides = 18, color = c.blue },
    s.patch { size = { 0.2, ice.depth }, color = c.red },
    s.mirror_x(s.patch { pos = { rink.pitch, 0 }, size = { 0.2, ice.depth }, color = c.blue }) }
  local lodge = { props.house { size = { 10, 3, 3 }, color = c.brick, roof = c.snow, door = c.green },
    s.box { pos = { 3, 3.2, 0 }, size = { 0.8, 1.6, 0.8 }, color = c.stone, top = c.charcoal },
    s.at({ 0, 2.7, 1.5 }, props.awning { width = 4, depth = 0.8, drop = 0.3, color = c.red }) }
  return sport:stage {
    fence = { style = "picket" }, stands = { color = c.red }, bounce = drifts(),
    ground(c.mix(c.lightWood, c.wood, 0.3), ICE), on_ice(2, markings), boards({ c.white }, c.red),
    at_back(-11.3, 0, lodge), firs { { -11.4, -8.6 }, { -11.4, 7.6 } },
  }
end

local function show()
  local LIGHTS = { c.pink, c.cyan, c.yellow }
  local star = s.star(10, -1, -0.45)
  local function lit_star(size, color)
    return s.polygon { rot = { 90, 0, 0 }, scale = size, outline = star, color = color, glow = true,
      shadow = false }
  end
  local stage = {
    s.box { size = { 17, 0.8, 3.4 }, color = c.navy, top = c.purple },
    s.box { pos = { 0, -1.2 }, size = { 16.4, 6, 0.5 }, color = c.navy },
    s.row(16, { -7.5, 0.8, -0.93 }, { 7.5, 0.8, -0.93 }, function(i)
      return s.panel { size = { 1, 5.1 }, color = i % 2 == 0 and c.purple or c.shade(c.purple),
        fade = c.pink }
    end),
    s.at({ 0, 3.2, -0.85 }, lit_star(2, c.yellow)),
    s.mirror_x(s.at({ 4.8, 3, -0.85 }, lit_star(1.1, c.white))),
    s.mirror_x(s.box { pos = { 8.3, 0.6 }, size = { 0.5, 6.6, 0.5 }, color = c.steel }),
    s.box { pos = { 0, 6.3, 0.6 }, size = { 17, 0.4, 0.4 }, color = c.steel },
    s.row(7, { -6.6, 6.1, 0.9 }, { 6.6, 6.1, 0.9 }, function(i)
      return { shadow = false, s.box { size = { 0.7, 0.7, 0.5 }, center = true, color = c.black },
        { glow = true, fittings.roundel(0.3, s.cycle(LIGHTS, i), 0.27, 6) } }
    end),
  }
  local spots = s.around(6, 4.7, function(i)
    return s.disc { radius = 1.4, sides = 12, color = c.mix(s.cycle(LIGHTS, i), c.ice, 0.5) }
  end, 30)
  return sport:stage {
    fence = { style = "boards", color = c.purple }, stands = { colors = { c.purple, c.pink } },
    bounce = drifts(),
    ground(c.mix(c.navy, c.purple, 0.4), ICE), boards({ c.pink, c.white, c.purple }, c.gold),
    on_ice(2, { spots, s.polygon { scale = 2.8, outline = star, color = c.white } }),
    at_back(-11.2, 0, stage), s.at({ 6.4, -10 }, props.floodlight { height = 7 }, -20),
  }
end

local function palace()
  local FROST = c.mix(c.cyan, c.ice, 0.45)
  local function spire(radius, height)
    return halls.tower { radius = radius, height = height, spire = radius * 3, color = c.cyan, roof = c.blue }
  end
  local function crystal(height)
    return s.lathe { sides = 4, color = c.cyan, fade = c.white, shadow = false,
      profile = { { 0.2, 0 }, { 0.38, height * 0.6 }, { 0, height } } }
  end
  local wing = { s.box { size = { 6, 3.8, 2.4 }, color = FROST, fade = c.white, top = c.snow },
    s.at({ 0.4, 1.2 }, halls.arcade { count = 3, width = 3.1, size = { 1, 2.8 }, color = c.purple }),
    s.row(5, { -1.4, 3.8, 1 }, { 2.2, 3.8, 1 }, function(i) return crystal(1.6 - i % 2 * 0.6) end),
    s.at({ 3.7, 0.1 }, spire(1.1, 5)), s.at({ -2.5, 0.5 }, spire(0.85, 6.8)) }
  local hall = {
    s.box { size = { 4.8, 6.6, 3 }, color = FROST, fade = c.white },
    s.at({ 0, 6.6, 0 }, props.roof { size = { 3, 4.2 }, height = 2.6, color = c.blue, wall = c.white }, 90),
    s.at({ 0, 1.5 }, halls.arcade { count = 1, width = 0, size = { 2.2, 3.4 }, color = c.purple,
      frame = c.gold }),
    s.at({ 0, 5.3, 1.5 }, { fittings.roundel(1.45, c.navy, 0.03),
      { pos = { 0, 0, 0.06 }, rot = { 90, 0, 0 }, glow = true, shadow = false, snowflake(1.25, c.white) } }),
    s.mirror_x(s.at({ 5.4, 0 }, wing)),
  }
  local cluster = { crystal(2.8), s.around(3, 0.3, { rot = { 24, 0, 0 }, crystal(1.7) }) }
  return sport:stage {
    fence = { style = "iron", height = 1.2, color = c.blue, posts = FROST }, paving = c.kerb,
    stands = { colors = { c.blue, c.white }, frame = FROST, roof = c.blue }, bounce = drifts(),
    children = { snowfall() },
    ground(c.mix(c.blue, c.navy, 0.4), ICE), boards({ c.white, FROST }, c.gold),
    on_ice(2, { snowflake(4.6, c.white), s.arc { radius = 5.4, width = 0.18, sides = 24, color = c.white } }),
    at_back(-11.3, 0, hall), s.each({ { 6.4, -9.9 }, { -7, -9.9 } }, cluster),
  }
end

return { field, club, show, palace }
