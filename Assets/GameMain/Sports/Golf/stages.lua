-- The course as a mown meadow, a driving range, a country club and a royal park.

local arenas = require "Kit.sports.arenas"
local c = require "Kit.palette"
local fittings = require "Kit.sports.fittings"
local gear = require "GameMain.Sports.Golf.gear"
local halls = require "Kit.sports.halls"
local plan = require "Kit.plan"
local props = require "Kit.props"
local s = require "Kit.shapes"
local scenery = require "Kit.terrain.scenery"
local sport = require "GameMain.Sports.Golf.sport"

local inside, greens = sport.inside, sport.course.greens
local PATH = plan.area(9.8, inside.x1, inside.z0, inside.z1)
local FAIRWAY = plan.area(-10.2, 7, -10.4, 11.6)
local PUTTING = c.mix(c.lawn, c.yellow, 0.2)
local BUNKERS = { { -2.2, -8 }, { -6.8, 3.2 }, { -1.6, 9.4 }, { -7.4, -1.6 } }
local POND = { 2.8, -4.4 }

local function at_back(x, z, shapes) return s.at({ x, z }, shapes, 90) end

local function blob(radius, phase, y, color)
  return s.polygon { pos = { 0, y, 0 }, outline = scenery.blob(radius, phase, 16), color = color,
    shadow = false }
end

-- { rough, path, stripes = the fairway's colours in turn, green = the radius of one, bunkers = how many }
local function ground(look)
  return {
    fittings.floor(inside, -0.01, look.rough), fittings.floor(PATH, 0.005, look.path),
    look.stripes and fittings.bands(FAIRWAY, 0.005, 10, "x", look.stripes) or false,
    s.each(greens, function(i)
      return { blob(look.green + 0.45, i, 0.02, c.mix(c.turf, c.darkLeaf, 0.4)),
        blob(look.green, i, 0.035, PUTTING),
        s.disc { pos = { 0, 0.05, 0 }, radius = 0.3, sides = 8, color = c.black, shadow = false } }
    end),
    s.times(look.bunkers, function(i)
      return { pos = { BUNKERS[i][1], 0, BUNKERS[i][2] }, rot = { 0, i * 25, 0 }, scale = { 1.3, 1, 0.85 },
        blob(1.5, i * 2, 0.05, c.mix(c.sand, c.dirt, 0.4)), blob(1.3, i * 2, 0.065, c.tint(c.sand)) }
    end),
  }
end

local function flags(size)
  return s.each(greens, function(i)
    local flag = props.pennant { color = s.cycle({ c.blue, c.red, c.orange }, i), height = 1.5 }
    return s.at({ 0, 0 }, flag, fittings.TO_CAMERA + 180, size)
  end)
end

local function pond(shapes)
  local object = scenery.pond(2.9, { bank = c.kerb, shapes })
  object.pos = { POND[1], 0, POND[2] }
  return object
end

local function near_hedge()
  return props.hedge { from = { -14, inside.z1 - 0.4 }, to = { 8, inside.z1 - 0.4 }, height = 0.6,
    width = 0.7 }
end

-- Where the tees that play to each green stand, roughly: a fairway runs from there to its green.
local TEES_OF = { { 6.4, -6.5 }, { 6.4, 0 }, { 6.4, 6.5 } }

-- A mown strip from the tees to each green, with a marker post at each third of the way.
local function fairways(color, post)
  return s.times(#greens, function(i)
    local from, to = TEES_OF[i], { greens[i][1] + 1.4, greens[i][2] }
    local length, yaw = s.span(from, to)
    local strip = { scale = { length / 2 + 1.6, 1, 2 }, blob(1, i * 3, 0.012, c.shade(color, 0.06)),
      { scale = { 0.94, 1, 0.84 }, blob(1, i * 3, 0.016, color) } }
    local markers = s.times(2, function(third)
      local at = s.between(from, to, third / 3)
      return s.at({ at[1], at[3] + 1.7 }, {
        s.cylinder { radius = 0.09, height = 0.8, sides = 4, color = c.white },
        s.cylinder { pos = { 0, 0.8, 0 }, radius = 0.13, height = 0.2, sides = 4,
          color = s.cycle(post, third) } })
    end)
    return { s.at(s.between(from, to, 0.5), strip, yaw), markers }
  end)
end

local function meadow()
  local MOWN = c.mix(c.lawn, c.lightLeaf, 0.35)
  return sport:stage {
    fence = { style = "wood", posts = c.wood }, paving = c.sand, bounce = flags(1.6),
    ground { rough = c.mix(c.grass, c.darkLeaf, 0.28), path = c.mix(c.dirt, c.sand), green = 2, bunkers = 2 },
    fairways(MOWN, { c.red, c.white }),
    s.scatter(22, { -10, -11 }, { 7, 11.5 }, props.tuft { color = c.darkLeaf }),
    s.each({ { -10.4, -11.2 }, { 1.5, -11.6 }, { -4.2, 11.6 }, { 4.6, 11.2 } },
      function(i) return props.flowers { color = s.cycle({ c.yellow, c.white, c.pink }, i) } end),
    s.scatter(9, { -2, -6 }, { 4, 7 }, s.at({ 0, 0.1, 0 }, gear.ball(0.12, 5))),
    at_back(-12.8, -2, props.house { size = { 3.2, 2.4, 2.6 }, color = c.wood, roof = c.darkLeaf }),
    props.fence { from = { -14.6, inside.z1 - 0.2 }, to = { sport.front, inside.z1 - 0.2 } },
    s.at({ -12.8, 9.5 }, props.tree()), s.at({ -13, 4 }, props.pine()),
    s.at({ -12.6, -10.6 }, props.tree(), 120),
    s.at({ -12.8, -6.4 }, props.bush()), s.at({ -8.4, 1 }, props.rock()),
  }
end

local function range()
  local NET, HEIGHT = -11, 6
  local function distance(value)
    return { props.sign { size = { 1.7, 1 }, height = 1.4, color = c.white, frame = c.darkLeaf },
      s.at({ 0, 0.55, 0.1 }, props.number { value = value, color = c.darkLeaf }, 0, 0.7) }
  end
  local stops = { { -3, -13 }, { NET, -13 }, { NET, -6.5 }, { NET, 0 }, { NET, 6.5 }, { NET, 13 } }
  return sport:stage {
    fence = { style = "picket" }, stands = { color = c.green }, bounce = flags(1.8),
    ground { rough = c.grass, path = c.concrete, stripes = { c.turf, c.mix(c.turf, c.lawn, 0.35) },
      green = 2.4,
      bunkers = 2 },
    s.each(stops, s.cylinder { radius = 0.12, height = HEIGHT + 0.2, sides = 4, color = c.darkLeaf }),
    s.times(#stops - 1, function(i)
      local from, to = stops[i], stops[i + 1]
      return arenas.net { mesh = 1, corners = { { from[1], 0, from[2] }, { to[1], 0, to[2] },
        { to[1], HEIGHT, to[2] }, { from[1], HEIGHT, from[2] } } }
    end),
    at_back(3, -4.4, distance(25)), at_back(-9.2, 0.6, distance(50)), near_hedge(),
    s.row(4, { -13.3, -10 }, { -13.3, 10 }, props.poplar()),
  }
end

local function club()
  local house = {
    props.house { size = { 12, 3.2, 3.4 }, color = c.white, roof = c.darkLeaf, style = "hip", door = c.red },
    s.at({ 0, 1.7 }, halls.portico { width = 4.4, height = 2.8, depth = 1.2, columns = 4,
      roof = c.darkLeaf }),
    s.box { pos = { 0, 4, 0 }, size = { 1.2, 1.5, 1.2 }, color = c.white },
    s.at({ 0, 5.5, 0 }, props.roof { size = { 1.3, 1.3 }, style = "hip", height = 1, color = c.darkLeaf }),
  }
  return sport:stage {
    fence = { style = "boards", color = c.darkLeaf }, stands = { colors = { c.green, c.white } },
    bounce = flags(2), children = { pond(s.at({ 0.4, 0.05, 0.3 }, scenery.duck(c.white), 60)) },
    ground { rough = c.mix(c.grass, c.turf), path = c.paving,
      stripes = { c.turf, c.mix(c.turf, c.lawn, 0.45) },
      green = 2.7, bunkers = 3 },
    at_back(-13.1, 0, house), near_hedge(),
    s.each({ { -12.8, 9.6 }, { -12.8, -9.6 } }, props.tree()),
    s.each({ { -8.4, -12.2 }, { -4.6, -12.2 } }, props.pine()),
  }
end

local function royal()
  local WALL, ROOF = c.mix(c.cream, c.sand, 0.5), c.navy
  local function windows(count, width, sill)
    return halls.arcade { count = count, width = width, size = { 0.9, 1.6 }, sill = sill, color = c.window }
  end
  local wing = { s.box { size = { 6.4, 5, 3 }, color = WALL },
    s.at({ 0, 1.5 }, { windows(3, 3.6, 0.6), windows(3, 3.6, 2.9) }),
    s.at({ 0, 5, 0 }, props.roof { size = { 6.4, 3 }, height = 1.7, color = ROOF, wall = WALL }),
    s.at({ 4.1, 0.2 }, halls.tower { radius = 1.3, height = 6.4, color = WALL, roof = ROOF }) }
  local manor = {
    s.box { size = { 6, 6.6, 3.4 }, color = WALL, top = c.white },
    s.at({ 0, 1.7 }, { halls.portico { width = 5.6, height = 4, depth = 1.1, columns = 4, roof = ROOF },
      props.door { size = { 1.6, 2.6 }, color = c.maroon, frame = c.gold } }),
    s.cylinder { pos = { 0, 6.6, 0 }, radius = 0.5, topRadius = 1, height = 0.9, sides = 8, color = c.gold },
    { pos = { 0, 8.7, 0 }, shadow = false, gear.ball(1.5, 12) },
    s.mirror_x(s.at({ 6.2, 0 }, wing)),
  }
  return sport:stage {
    fence = { style = "iron", height = 1.2, color = c.gold, posts = WALL }, paving = c.kerb,
    stands = { colors = { c.navy, c.gold }, frame = c.white, roof = c.navy },
    bounce = flags(2.1), children = { pond(s.at({ 0, 0 }, props.fountain(), 0, 0.6)) },
    ground { rough = c.mix(c.turf, c.darkLeaf, 0.45), path = c.kerb, green = 2.9, bunkers = 4,
      stripes = { c.turf, c.mix(c.turf, c.lawn, 0.55) } },
    at_back(-13.1, 0, manor), near_hedge(),
    s.each({ { -8.4, -12.2 }, { -4.4, -12.2 } }, props.tree { color = c.blossom }),
  }
end

return { meadow, range, club, royal }
