-- The courts in a park, on a club's clay, on the tour's hard blue, and as a centre court.

local arenas = require "Kit.sports.arenas"
local c = require "Kit.palette"
local fittings = require "Kit.sports.fittings"
local gear = require "GameMain.Sports.Tennis.gear"
local props = require "Kit.props"
local s = require "Kit.shapes"
local sport = require "GameMain.Sports.Tennis.sport"

local LENGTH, WIDTH = sport.courts[1].width, sport.courts[1].depth
local FAR_CORNER = { -5.3, -10.6 }

local function net(color)
  local HEIGHT, z = 1, WIDTH / 2 + sport.netOverhang
  return {
    s.mirror_z(s.box { pos = { 0, z }, size = { 0.16, HEIGHT + 0.12, 0.16 }, color = color }),
    s.box { pos = { 0, HEIGHT - 0.12, 0 }, size = { 0.07, 0.12, 2 * z }, color = c.white },
    arenas.net { color = c.black, mesh = 0.28,
      corners = { { 0, 0, -z }, { 0, 0, z }, { 0, HEIGHT, z }, { 0, HEIGHT, -z } } },
  }
end

local function lines()
  local LINE, singles, service = 0.12, WIDTH * 0.76, LENGTH * 0.54
  return { pos = { 0, 0.025, 0 }, color = c.white,
    s.frame { size = { LENGTH, WIDTH }, width = LINE },
    s.mirror_z(s.patch { pos = { 0, singles / 2 }, size = { LENGTH, LINE } }),
    s.mirror_x(s.patch { pos = { service / 2, 0 }, size = { LINE, singles } }),
    s.patch { size = { service, LINE } },
  }
end

-- `court` is the colours of its bands, and `surround` that of the ground round both courts.
local function ground(look)
  return {
    fittings.floor(sport.inside, -0.02, look.verge),
    look.surround and s.patch { pos = { 1.6, -0.01, 1.9 }, size = { 17.2, 20.8 }, corner = 0.8,
      color = look.surround } or false,
    s.times(#sport.courts, function(i)
      local court = sport.courts[i]
      return { fittings.bands(court, 0.005, 8, "x", look.court),
        s.at(court.center, { lines(), net(look.posts) }) }
    end),
  }
end

-- The sides towards the camera stay low.
local function near_sides(style, color)
  return props.fence { style = style, color = color, height = 0.8,
    points = { { sport.front, 12.8 }, { 10.3, 12.8 }, { 10.3, -8.4 } } }
end

local function crossed_rackets(scale, color)
  return { shadow = false, s.mirror_x { pos = { -0.14 * scale, 0, 0 }, rot = { -55, 90, 0 }, scale = scale,
    gear.racket(color) } }
end

local function floodlights(height)
  local mast = props.floodlight { height = height }
  return { s.at({ 10, -9.6 }, mast, -25), s.at({ -7.2, -7.6 }, mast, 55) }
end

local function park()
  return sport:stage {
    fence = { style = "wood", posts = c.wood }, paving = c.sand, bounce = near_sides "wood",
    ground { verge = c.grass, court = { c.mix(c.gray, c.darkLeaf, 0.3) }, posts = c.darkWood },
    s.scatter(6, { -4, 1 }, { 9, 2.8 }, props.tuft()), s.scatter(6, { -7, -7 }, { -5.5, 11 }, props.tuft()),
    s.at(FAR_CORNER, props.tree()), s.at({ 0, -12.2 }, props.bush()), s.at({ 7, -12.2 }, props.round_tree()),
  }
end

local function club()
  return sport:stage {
    fence = { style = "mesh", height = 2.2 }, stands = { color = c.white, more_rows = 1 },
    bounce = near_sides "picket",
    ground { verge = c.grass, surround = c.mix(c.clay, c.sand, 0.25), court = { c.clay },
      posts = c.darkLeaf },
    s.at(FAR_CORNER, props.house { size = { 4.4, 3, 3.6 }, color = c.white, roof = c.darkLeaf,
      door = c.clay }),
    s.row(4, { -1, -12.6 }, { 9, -12.6 }, props.poplar()),
  }
end

local function tour()
  return sport:stage {
    fence = { style = "mesh", height = 2.2, color = c.navy },
    stands = { colors = { c.teal, c.blue }, more_rows = 2 },
    bounce = near_sides "boards",
    ground { verge = c.concrete, surround = c.mix(c.teal, c.turf), court = { c.blue }, posts = c.navy },
    floodlights(7),
    s.at(FAR_CORNER, { arenas.press_box { size = { 4.6, 4.6, 3.2 }, color = c.white, roof = c.teal },
      s.at({ 0, 5.4, 0 }, gear.ball(0.9)) }),
    s.at({ 3.4, -13 }, props.scoreboard { color = c.teal, height = 5.2, score = { 30, 15 } }),
  }
end

local function centre_court()
  local ROYAL = c.mix(c.purple, c.navy, 0.3)
  return sport:stage {
    fence = { style = "iron", height = 1.4, posts = c.gold }, paving = c.kerb,
    stands = { colors = { ROYAL, c.gold }, frame = c.white, more_rows = 2, roof = ROYAL },
    bounce = near_sides("boards", ROYAL),
    ground { verge = c.paving, surround = c.mix(c.teal, c.sky, 0.45), court = { ROYAL, c.tint(ROYAL, 0.06) },
      posts = c.gold },
    floodlights(9.5),
    s.row(4, { -3, 0.01, 1.8 }, { 6.8, 0.01, 1.8 },
      s.polygon { outline = s.star(10, 0.8, 0.35), color = c.gold }),
    s.at({ 3.4, -13.2 }, { arenas.facade { width = 12.4, height = 6.2, color = c.white, trim = c.gold,
      flags = { ROYAL, c.gold } }, s.at({ 0, 6, 0 },
      arenas.screen { height = 3.6, color = ROYAL, score = { 6, 5 } }) }),
    s.at(FAR_CORNER, { arenas.press_box { size = { 4.8, 7, 3.6 }, color = c.white, roof = ROYAL },
      s.at({ 0, 2.9, 1.62 }, props.awning { width = 4, depth = 0.7, drop = 0.3, color = ROYAL }),
      s.at({ 0, 7, 0 }, { s.at({ 0, 0.4, -0.5 }, crossed_rackets(4.6, c.gold)),
        s.at({ 0, 1, 0.7 }, gear.ball(1.05)) },
        fittings.TO_CAMERA) }),
  }
end

return { park, club, tour, centre_court }
