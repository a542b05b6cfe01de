-- The field as a sandlot, a club ground, a ballpark and a stadium.

local arenas = require "Kit.sports.arenas"
local c = require "Kit.palette"
local fittings = require "Kit.sports.fittings"
local gear = require "GameMain.Sports.Baseball.gear"
local props = require "Kit.props"
local s = require "Kit.shapes"
local sport = require "GameMain.Sports.Baseball.sport"

local field = sport.field
local spot, PATH = field.spot, field.basePath
local BEHIND_HOME = spot(180, 5.9)
local SCOREBOARD = { -10.4, 9.2 }

-- A band of the fair ground, between two distances from home plate.
local function sweep(near, far, height, color)
  return s.arc { pos = { 0, height, 0 }, radius = (near + far) / 2, width = far - near, from = 0, to = 90,
    sides = #field.wall - 1, color = color }
end

-- `grass` is the colours of the mown bands. Without `infield`, only the base paths are worn bare.
local function ground(look)
  local BANDS, MIDDLE = 10, { PATH / 2, 0.01, PATH / 2 }
  local band = field.radius / BANDS
  local function bare(place, radius)
    return s.disc { pos = { place[1], 0.02, place[3] }, radius = radius, sides = 14, color = look.dirt }
  end
  local chalk = { color = c.white, pos = { 0, 0.03, 0 },
    s.polyline { points = { { field.radius, 0 }, { 0, 0 }, { 0, field.radius } }, width = 0.14 },
    s.at({ 0, 0 }, s.mirror_x(s.frame { pos = { 1, 0 }, size = { 0.9, 1.4 }, width = 0.07 }), field.heading) }
  return {
    fittings.floor(sport.inside, -0.03, look.verge),
    { pos = field.home,
      s.times(BANDS, function(i)
        return sweep(math.max((i - 1) * band, 0.5), i * band, -0.01, s.cycle(look.grass, i))
      end),
      look.track and sweep(field.radius - 1.1, field.radius, 0, look.dirt) or false,
      look.infield and s.disc { radius = PATH * 1.58, from = 0, to = 90, sides = 10,
        color = look.dirt } or false,
      look.infield and s.patch { pos = MIDDLE, size = { PATH, PATH }, color = look.grass[1] } or false,
      s.frame { pos = { PATH / 2, 0.02, PATH / 2 }, size = { PATH, PATH }, width = 1.2, color = look.dirt },
      chalk },
    bare(field.home, 2.2), bare(field.mound, 1.25),
    s.times(#field.bases, function(i) return bare(field.bases[i], 1.15) end),
    s.at(field.mound, s.patch { pos = { 0, 0.03, 0 }, size = { 0.8, 0.22 }, color = c.white }, field.heading),
    s.polygon { pos = spot(0, 0, 0.04), rot = { 0, field.heading, 0 }, color = c.white,
      outline = { { 0, -0.4 }, { 0.35, 0 }, { 0.35, 0.35 }, { -0.35, 0.35 }, { -0.35, 0 } } },
    s.each(field.bases, s.box { size = { 0.7, 0.12, 0.7 }, taper = 0.85, color = c.white, shadow = false }),
  }
end

local function backstop(height, color)
  return props.fence { style = "mesh", height = height, color = color,
    points = { { -8.9, -5.2 }, { -8.9, -7.4 }, { -7.5, -8.8 }, { -5.3, -8.8 } } }
end

local function wall(style, color, height)
  return props.fence { points = field.wall, style = style, color = color, height = height }
end

local function foul_poles(height)
  local pole = s.cylinder { radius = 0.11, height = height, sides = 5, color = c.yellow,
    s.at({ 0, height - 1.3, 0 }, props.pennant { color = c.red, height = 1.8 }) }
  return s.each({ field.wall[1], field.wall[#field.wall] }, pole)
end

-- Part of the building, since a new field has no decoration yet and its first player needs a pitcher.
local function machine(color)
  return { s.model { name = "PitchingMachine", pos = field.mound, rot = { 0, field.heading + 180, 0 },
    components = { "TouqiujiBeauty" }, gear.pitching_machine(color) } }
end

local function floodlights(height)
  local mast = props.floodlight { height = height }
  return { s.at({ 5.1, -12.4 }, mast, -15), s.at({ -12.2, 5.6 }, mast, 105) }
end

local function sandlot()
  local dry = c.mix(c.lawn, c.sand, 0.3)
  return sport:stage {
    fence = { style = "wood", posts = c.wood }, paving = c.sand, children = machine(c.green),
    bounce = wall("wood", c.wood, 0.9),
    ground { verge = c.grass, grass = { dry, c.mix(dry, c.lawn, 0.3) }, dirt = c.mix(c.dirt, c.sand, 0.4) },
    backstop(2, c.slate),
    s.scatter(9, { 3, -6 }, { 8, -1 }, props.tuft()), s.scatter(9, { -6, 3 }, { 0, 8 }, props.tuft()),
    s.at(BEHIND_HOME, props.tree()), s.at({ -11.4, -7 }, props.bush()), s.at({ -7, -11.6 }, props.bush()),
    s.at({ -11, 7.6 }, props.tree(), 70), s.at({ -11, 11.4 }, props.pine()),
    s.at({ -0.6, 12.7 }, props.bush()),
    s.at({ 7, 12.8 }, props.bush { flowers = c.pink }),
    s.scatter(10, { 4, 7 }, { 9.5, 12.5 }, props.tuft(), 1.5),
  }
end

local function club()
  return sport:stage {
    fence = { style = "picket" }, stands = { color = c.red, more_rows = 1 }, children = machine(c.red),
    bounce = wall("picket"),
    ground { verge = c.grass, grass = { c.lawn, c.mix(c.lawn, c.turf, 0.4) }, dirt = c.dirt, infield = true },
    backstop(3, c.darkLeaf), foul_poles(3),
    s.at(BEHIND_HOME, props.house { size = { 4.4, 2.9, 2.8 }, roof = c.darkLeaf, door = c.red },
      field.heading),
    s.at(SCOREBOARD, props.scoreboard { color = c.darkLeaf, height = 3.4, score = { 3, 2 } }, 70),
    s.at({ -11.6, 12 }, props.round_tree()), s.at({ -12, 6 }, props.poplar()),
  }
end

local function ballpark()
  return sport:stage {
    fence = { style = "boards" }, stands = { colors = { c.blue, c.sky }, more_rows = 2 },
    children = machine(c.orange), bounce = wall("boards", c.darkLeaf, 1),
    ground { verge = c.mix(c.turf, c.darkLeaf, 0.4), grass = { c.turf, c.mix(c.turf, c.lawn, 0.45) },
      dirt = c.mix(c.clay, c.dirt, 0.5), infield = true, track = true },
    backstop(3.4, c.navy), foul_poles(4.2), floodlights(7),
    s.at(BEHIND_HOME, { arenas.press_box { size = { 4.8, 5.2, 2.8 }, color = c.white, roof = c.blue },
      s.at({ 0, 6.1, 0 }, gear.ball(0.9)) }, field.heading),
    s.at(SCOREBOARD, props.scoreboard { height = 4.4, score = { 5, 4 } }, 70, 1.2),
  }
end

local function stadium()
  local facade = arenas.facade { width = 11, height = 6.2, color = c.brick, trim = c.cream,
    flags = { c.red, c.gold, c.blue } }
  local tower = { arenas.press_box { size = { 5.6, 7.2, 3.2 }, color = c.brick, roof = c.navy },
    s.at({ 0, 2.9, 1.42 }, props.awning { width = 4.6, depth = 0.7, drop = 0.3, color = c.red }),
    { pos = { 0, 7.7, 0 }, shadow = false, gear.crossed_bats(4.6, c.gold) },
    s.at({ 0, 8.3, 0.8 }, gear.ball(1.2)) }
  return sport:stage {
    fence = { style = "boards", color = c.red, posts = c.gold }, paving = c.kerb,
    stands = { colors = { c.red, c.blue }, roof = c.navy, more_rows = 2 },
    children = machine(c.gold), bounce = wall("boards", c.navy, 1.15),
    s.patch { pos = { 1.7, -0.02, 7.2 }, size = { 16.4, 11.8 }, corner = 1, color = c.lawn },
    ground { verge = c.paving, grass = { c.mix(c.turf, c.darkLeaf, 0.35), c.mix(c.turf, c.lawn, 0.4) },
      dirt = c.clay, infield = true, track = true },
    backstop(3.6, c.gold), foul_poles(5.5), floodlights(9.5),
    s.at({ -0.8, -13.3 }, facade), s.at({ -13.3, -0.7 }, facade, 90),
    s.at(BEHIND_HOME, tower, field.heading),
    s.at(SCOREBOARD, arenas.screen { height = 5.6, color = c.navy, score = { 9, 7 } }, 70),
  }
end

return { sandlot, club, ballpark, stadium }
