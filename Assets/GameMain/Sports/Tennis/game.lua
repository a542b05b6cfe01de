-- A game for any number of players, shared between the two courts: a serve and a rally that ends in a winner,
-- in singles or doubles. A player alone on a court practises serving.

local gear = require "GameMain.Sports.Tennis.gear"
local moves = require "Kit.sports.moves"
local poses = require "Kit.poses"
local shows = require "Kit.shows"
local sport = require "GameMain.Sports.Tennis.sport"
local vector = require "Kit.vector"

local with, idle = poses.with, moves.idle

local LENGTH, FIRST_SERVE, STROKE_SECONDS = 12.6, 1.2, 1.15
-- Keeps the courts out of step.
local COURT_DELAY = 0.5
local BOUNCE_SHARE = 0.7
local FAR, NEAR = -1, 1
local BASELINE, AT_THE_NET = 6.2, 3.4

-- Players on each court, by the number in the game.
local SHARES = { { 1 }, { 2 }, { 2, 1 }, { 2, 2 }, { 3, 2 }, { 4, 2 }, { 4, 3 }, { 4, 4 } }
-- How far along z from the middle of the court each ball after the serve is played. The last is out of reach.
local RALLIES = { { 2.4, 1.6, -2, -2.2, 1.4, 2.4, -3 }, { 2, -1.8, -2.3, 2.2, 1.8, -2.6 } }
local SERVER_ACROSS = -1.4

local READY = with(poses.ready, { reachR = { 0.1, 0.9, 0.36 }, reachL = { -0.06, 0.98, 0.4 },
  aimR = { -0.2, 0.7, 0.7 } })
local RACKET_READY = { reachR = READY.reachR, aimR = READY.aimR }
local RACKET_UP = { aimR = { 0.2, 1, 0.1 } }

local function swing(turn, fist, aim)
  return with { chest = { 10, turn }, head = { -8, -turn * 0.8 }, legs = { 22, 16, 38 },
    armL = { 30, 50, 30 },
    reachR = fist, aimR = aim }
end

-- `reach` is where the ball is met, in the player's space.
local FOREHAND = { reach = { 1.05, 1, 0.45 },
  back = swing(55, { 0.55, 0.95, -0.35 }, { 0.5, 0.3, -0.8 }),
  hit = swing(0, { 0.58, 0.92, 0.3 }, { 1, 0.1, 0.25 }),
  through = swing(-50, { -0.15, 1.25, 0.42 }, { -0.6, 0.6, 0.5 }) }
local BACKHAND = { reach = { -0.85, 1, 0.55 },
  back = swing(-70, { -0.4, 0.95, 0.05 }, { -0.55, 0.3, -0.75 }),
  hit = swing(-35, { -0.22, 0.95, 0.42 }, { -1, 0.1, 0.25 }),
  through = swing(25, { 0.5, 1.3, 0.35 }, { 0.5, 0.7, 0.5 }) }

local TOSS = with { chest = { -12, 35 }, head = { -28, -25 }, legs = { 18, 8, 36 }, armL = { 155, 8, 5 },
  reachR = { 0.5, 1.3, -0.3 }, aimR = { 0.1, 0.6, -0.8 } }
local SERVE = { reach = { 0.35, 2.5, 0.45 },
  { -0.55, TOSS }, { -0.2, TOSS },
  { 0, with(poses.leap, { armL = { 20, 25, 50 }, armR = { 160, -6, 4 }, aimR = { 0, 1, 0.35 },
    lift = 0.3 }) },
  { 0.22, swing(-35, { -0.05, 0.85, 0.45 }, { -0.5, -0.3, 0.8 }) }, { 0.6, READY } }

local function spot(court, side, depth, across, height)
  return { court.x + side * depth, height or 0, court.z + across }
end

local function facing(side) return -side * 90 end

-- Over the net, one bounce, and on to `to` by `time`.
local function play_ball(ball, time, to, height)
  local struck = time - STROKE_SECONDS
  local bounce = vector.lerp(ball:where(struck), to, BOUNCE_SHARE)
  ball:fly(struck + STROKE_SECONDS * BOUNCE_SHARE, { bounce[1], gear.BALL_RADIUS, bounce[3] }, height)
  ball:fly(time, to, 0.4)
end

local function serve(ball, server, time)
  idle(server, time - 0.9):act(time, SERVE)
  ball:carry(time - 0.6, server, "L"):fly(time, server:where(time, SERVE.reach), 0.9)
end

local function side_step(player, time, to, pose)
  player:run(time, to, { facing = player.rot[2], gait = poses.gaits.shuffle, pose = pose,
    with = RACKET_READY })
end

-- The player gets to the ball at `across` and hits it at `time`. Returns where.
local function stroke(court, side, player, time, across)
  local from = player:where(time)
  local kind = (court.z + across - from[3]) * side > 0 and FOREHAND or BACKHAND
  idle(player, time - STROKE_SECONDS)
  side_step(player, time - 0.2, { from[1], 0, court.z + across - side * kind.reach[1] }, kind.back)
  player:pose(time, kind.hit):pose(time + 0.2, kind.through):pose(time + 0.6, READY)
  return player:where(time, kind.reach)
end

local function rally(court, sides, ball, start, targets)
  local time, side = start, FAR
  serve(ball, sides[FAR][1], start)
  for number, across in ipairs(targets) do
    time, side = time + STROKE_SECONDS, -side
    local player = sides[side][1]
    local partner = sides[side][2]
    if partner and (partner.pos[3] - court.z) * across > 0 then player = partner end
    if number < #targets then
      play_ball(ball, time, stroke(court, side, player, time, across), number == 1 and 0.7 or 1.3)
    else
      play_ball(ball, time, spot(court, side, BASELINE + 0.4, across, 0.7), 1.1)
      ball:bounce(time + 0.8, spot(court, side, BASELINE + 1.8, across * 1.15, gear.BALL_RADIUS), 0.3, 2)
      ball:hide(time + 0.8)
    end
  end
  for _, any_side in ipairs { FAR, NEAR } do
    local hasWon = any_side ~= side
    for _, player in ipairs(sides[any_side]) do
      moves.react(player, time, time + 1.5, hasWon, hasWon and RACKET_UP or nil)
      side_step(player, LENGTH - 0.3, player.pos)
    end
  end
end

local function practise(court, server, ball, start)
  local SERVES = 4
  for number = 0, SERVES - 1 do
    local time, across = start + number * LENGTH / SERVES, number % 2 * 4 - 1.5
    if number > 0 then ball:show(time - 1, server:hands(time - 1, "L")) end
    serve(ball, server, time)
    play_ball(ball, time + STROKE_SECONDS, spot(court, NEAR, BASELINE + 1, across, 0.9), 0.7)
    ball:hide(time + STROKE_SECONDS)
  end
end

-- The server, the receiver, and then a partner for each at the net.
local POSITIONS = { { FAR, BASELINE + 0.5, SERVER_ACROSS }, { NEAR, BASELINE, 1.2 }, { FAR, AT_THE_NET, 1.6 },
  { NEAR, AT_THE_NET, -1.6 } }

return function(count)
  local players, balls = {}, {}
  for number, share in ipairs(SHARES[count]) do
    local court, sides = sport.courts[number], { [FAR] = {}, [NEAR] = {} }
    for i = 1, share do
      local side = POSITIONS[i][1]
      local actor = shows.actor { at = spot(court, table.unpack(POSITIONS[i])), facing = facing(side),
        pose = READY }
      table.insert(sides[side], actor)
      table.insert(players, { actor = actor, outfits = "tennis", cloth = side == FAR and 1 or 2,
        kit = gear.kit })
    end
    local server, start = sides[FAR][1], FIRST_SERVE + (number - 1) * COURT_DELAY
    local ball = shows.ball { at = server:hands(0, "L") }
    if share == 1 then
      practise(court, server, ball, start)
    else
      rally(court, sides, ball, start, RALLIES[number])
    end
    balls[number] = { path = ball }
  end
  return sport:show { length = LENGTH, players = players, balls = balls }
end
