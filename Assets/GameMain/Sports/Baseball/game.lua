-- A game for any number of players: a long hit that takes the batter round the bases, and then a second pitch
-- that the fielders, if there are any, get the better of.

local gear = require "GameMain.Sports.Baseball.gear"
local moves = require "Kit.sports.moves"
local poses = require "Kit.poses"
local shows = require "Kit.shows"
local sport = require "GameMain.Sports.Baseball.sport"

local field, with, idle = sport.field, poses.with, moves.idle
local spot, home, bases = field.spot, field.home, field.bases

local LENGTH, FIRST_HIT, SLIDE_HOME, SECOND_HIT = 15.2, 1.5, 7.8, 11.5
local PITCH_SECONDS = 0.5
local MUZZLE = spot(0, field.toMound - 0.8, gear.MUZZLE_HEIGHT)
local HOPPER = spot(0, field.toMound + 0.2, gear.MUZZLE_HEIGHT + 0.7)
local BATTING, FIELDING = 1, 2

-- The batter faces the plate, with the pitcher on the left.
local function batting(turn, hands, aim)
  return with { chest = { 10, turn }, head = { -4, -70 - turn * 0.8 }, legs = { 16, 14, 30 }, aimR = aim,
    reachR = hands, reachL = { hands[1] - aim[1] * 0.1, hands[2] - aim[2] * 0.1, hands[3] - aim[3] * 0.1 } }
end
local AT_BAT = batting(14, { 0.2, 1.1, 0.3 }, { 0.55, 0.8, -0.1 })
local WAGGLE = batting(20, { 0.24, 1.14, 0.27 }, { 0.7, 0.65, -0.25 })
local SWING = {
  { -0.22, WAGGLE }, { -0.09, batting(8, { 0.2, 0.98, 0.34 }, { 0.9, 0.2, 0.35 }) },
  { 0, batting(-25, { -0.04, 0.95, 0.42 }, { -0.1, 0.05, 1 }) },
  { 0.1, batting(-60, { -0.3, 1.05, 0.26 }, { -0.95, 0.25, 0.2 }) },
  { 0.35, batting(-80, { -0.36, 1.2, 0.05 }, { -0.5, 0.55, -0.65 }) },
}
local NO_BAT = { heldR = 0 }
local SLIDING = with { body = { -62 }, chest = { 22 }, head = { 24 }, arms = { 120, 40, 20 },
  legL = { 24, 4, 4 }, legR = { 40, 10, 80 }, height = 0.24, heldR = 0 }
local SET = with(poses.stand, { reachL = { -0.04, 1.05, 0.3 }, reachR = { 0.06, 1.02, 0.28 } })
local KNEE_UP = with(SET, { body = { -6, 40 }, head = { 0, -40 }, legL = { 95, 0, 100 } })
local SQUAT = with { chest = { 14 }, head = { -14 }, legs = { 88, 22, 124 }, armL = { 75, 6, 25 },
  armR = { 20, 16, 50 } }
local GLOVE_OUT = with(poses.ready, { armL = { 85, 10, 25 } })
local GLOVE_UP = with(poses.stand, { head = { -28 }, armL = { 150, 22, 10 }, armR = { 70, 20, 70 } })
local SCOOP = with(poses.crouch, { arms = { 62, 4, 8 } })

local ROLES = {
  batter = { at = spot(-90, 1), facing = field.heading + 90, pose = AT_BAT, kit = "batter", team = BATTING },
  runner = { at = spot(40, field.basePath + 0.4), kit = "runner", team = BATTING },
  pitcher = { at = field.mound, pose = SET },
  catcher = { at = spot(180, 1.5), pose = SQUAT, kit = "catcher" },
  shortstop = { at = spot(-20, 10.6) },
  firstBase = { at = spot(33, 10.2), covers = spot(41, 9.2) },
  thirdBase = { at = spot(-38, 9.8), covers = spot(-44, 9) },
  centreField = { at = spot(0, 14.4) },
  rightField = { at = spot(24, 14), covers = spot(5, 12.4) },
}

-- Games of 1, 6 and 8 have no pitcher: the machine stands in.
local LINE_UPS = {
  "batter",
  "batter pitcher",
  "batter pitcher catcher",
  "batter pitcher catcher shortstop",
  "batter pitcher catcher shortstop centreField",
  "batter runner catcher shortstop centreField firstBase",
  "batter runner catcher shortstop centreField firstBase pitcher",
  "batter runner catcher shortstop centreField firstBase thirdBase rightField",
  "batter runner catcher shortstop centreField firstBase thirdBase rightField pitcher",
}

local function on_ground(degrees, distance) return spot(degrees, distance, gear.BALL_RADIUS) end

-- Back where it began, and as it began, by `time`.
local function go_back(actor, time) return actor:run(time - 0.25, actor.pos):face(time, actor.rot[2]) end

local function throw(ball, thrower, release, target)
  idle(thrower, release - 0.5):face(release - 0.2, target)
  thrower:pose(release - 0.2, poses.wind_up):pose(release, poses.throw):pose(release + 0.45, thrower.stance)
  ball:carry(release, thrower, "R")
end

local function catch(ball, catcher, time, height, pose)
  catcher:wait(time - 0.3):pose(time, pose or GLOVE_OUT):pose(time + 0.25, catcher.stance)
  ball:fly(time, catcher:hands(time, "L"), height)
end

-- The ball reaches the plate, and the bat comes round, at `time`.
local function pitch(game, time)
  local release, pitcher, ball = time - PITCH_SECONDS, game.pitcher, game.ball
  if pitcher then
    pitcher:wait(release - 0.9):act(release, { { -0.55, KNEE_UP }, { -0.2, poses.wind_up },
      { 0, poses.throw },
      { 0.3, poses.throw }, { 0.8, SET } })
    ball:carry(release, pitcher, "R")
  else
    ball:show(release, MUZZLE)
  end
  ball:fly(time, spot(0, 0.1, 1), 0.15)
  game.batter:loop(time - 0.5, { WAGGLE, AT_BAT }, 0.4):act(time, SWING)
end

local function hit_over_the_wall(game, time, degrees)
  local ball = game.ball
  ball:fly(time + 2.1, on_ground(degrees, field.radius + 1), 7):hide(time + 2.8)
  ball:bounce(time + 2.8, on_ground(degrees, field.radius + 2.2), 0.8, 2)
  if not game.pitcher then return end
  game.pitcher:face(time + 0.9, spot(degrees, field.radius), 0.4)
  moves.react(game.pitcher, time + 1.8, time + 3, false):face(time + 3.3, home)
  ball:show(time + 3.3, game.pitcher:hands(time + 3.3, "R"))
end

local function return_to_mound(game, thrower, release)
  throw(game.ball, thrower, release, field.mound)
  if game.pitcher then
    game.pitcher:face(release, thrower:where(release))
    catch(game.ball, game.pitcher, release + 0.6, 0.7)
    game.pitcher:face(release + 1, home)
  else
    game.ball:fly(release + 0.6, HOPPER, 1)
    game.ball:hide(release + 0.6)
  end
end

-- The ball drops into a gap and is relayed home, a moment too late.
local function hit_into_the_gap(game)
  local ball, chaser = game.ball, game.centreField or game.shortstop
  local relay = game.centreField and game.shortstop
  ball:fly(3.3, on_ground(-20, 12.6), 6):bounce(4.6, on_ground(-31, 15.4), 1.2)
  idle(chaser, 2.6):run(4.6, spot(-29, 15), { gait = poses.gaits.run }):pose(4.85, SCOOP)
  ball:wait(4.85)
  if relay then
    idle(relay, 2.4):run(4, spot(-14, 8)):face(4.3, chaser:where(5))
    throw(ball, chaser, 5.6, relay:where(5))
    catch(ball, relay, 6.3, 0.9)
  else
    chaser:run(6.3, spot(-20, 11.5))
  end
  throw(ball, relay or chaser, 7.2, home)
  catch(ball, game.catcher, SLIDE_HOME + 0.2, 0.7)
  return_to_mound(game, game.catcher, 9)
  go_back(chaser, 9.5)
  if relay then go_back(relay, 9.5) end
end

local function round_the_bases(game)
  local batter, runner = game.batter, game.runner
  batter:run(SLIDE_HOME - 0.45, spot(-45, 2.2), { via = bases, with = NO_BAT, pose = SLIDING })
  batter:slide(SLIDE_HOME - 0.45, SLIDE_HOME, spot(-45, 0.4)):wait(SLIDE_HOME + 0.2)
  batter:pose(SLIDE_HOME + 0.5, poses.over(poses.ready, NO_BAT)):face(SLIDE_HOME + 0.6, field.heading)
  go_back(moves.react(batter, SLIDE_HOME + 0.5, 9.8, true, NO_BAT), 10.5)
  if not runner then return end
  idle(runner, FIRST_HIT):run(6.3, spot(80, 1.8), { via = { bases[2], bases[3], home } }):face(6.6, bases[3])
  go_back(moves.react(runner, 6.6, 9, true), SECOND_HIT - 0.3)
end

local function cover_the_bases(game)
  for name, role in pairs(ROLES) do
    local fielder = role.covers and game[name]
    if fielder then
      idle(fielder, FIRST_HIT + 0.3):run(3, role.covers):face(3.3, spot(-29, 15))
      idle(fielder, 7):face(7.6, home, 0.5)
      go_back(idle(fielder, 8.4), 10.2)
    end
  end
end

local function fly_out(game)
  local batter, fielder = game.batter, game.shortstop
  idle(fielder, SECOND_HIT + 0.2):run(SECOND_HIT + 1.1, spot(-16, 8.2))
  catch(game.ball, fielder, SECOND_HIT + 1.5, 5, GLOVE_UP)
  return_to_mound(game, fielder, SECOND_HIT + 2.5)
  batter:run(SECOND_HIT + 1.4, spot(45, 3.6), { with = NO_BAT, pose = poses.over(poses.slump, NO_BAT) })
  batter:wait(SECOND_HIT + 2):run(LENGTH - 0.3, batter.pos, { with = NO_BAT })
end

local function strike(game)
  catch(game.ball, game.catcher, SECOND_HIT + 0.15, 0, SQUAT)
  return_to_mound(game, game.catcher, SECOND_HIT + 1.5)
  moves.react(game.batter, SECOND_HIT + 0.5, SECOND_HIT + 2.2, false)
end

return function(count)
  local game, players = {}, {}
  for name in LINE_UPS[count]:gmatch "%a+" do
    local role = ROLES[name]
    game[name] = shows.actor { at = role.at, facing = role.facing or home, pose = role.pose }
    table.insert(players, { actor = game[name], outfits = "baseball", cloth = role.team or FIELDING,
      kit = gear.kits[role.kit or "fielder"] })
  end
  game.ball = shows.ball { at = game.pitcher and game.pitcher:hands(0, "R") or field.mound,
    hidden = not game.pitcher }

  pitch(game, FIRST_HIT)
  if game.shortstop then hit_into_the_gap(game) else hit_over_the_wall(game, FIRST_HIT, -18) end
  round_the_bases(game)
  cover_the_bases(game)

  pitch(game, SECOND_HIT)
  if game.shortstop then
    fly_out(game)
  elseif game.catcher then
    strike(game)
  else
    hit_over_the_wall(game, SECOND_HIT, 22)
    moves.react(game.batter, SECOND_HIT + 1, SECOND_HIT + 3, true)
  end
  if game.pitcher then game.ball:carry(LENGTH, game.pitcher, "R") end
  return sport:show { length = LENGTH, players = players, balls = { { path = game.ball } } }
end
