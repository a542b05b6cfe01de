-- A game for any number of players: an attack down the wing that ends in a goal, and one that the keeper
-- saves. Once both goals have a keeper, the second attack is the other team's.

local gear = require "GameMain.Sports.Football.gear"
local moves = require "Kit.sports.moves"
local poses = require "Kit.poses"
local props = require "Kit.props"
local s = require "Kit.shapes"
local shows = require "Kit.shows"
local sport = require "GameMain.Sports.Football.sport"

local pitch, with, idle = sport.pitch, poses.with, moves.idle

-- Seconds into an attack.
local PASS, ON_THE_WING, CROSS, IN_THE_BOX, SHOT, AT_GOAL = 0.5, 1.4, 2.8, 3.6, 3.95, 4.4
local REGROUP, ATTACK_SECONDS = 5.8, 8
local RED, BLUE = 1, 2
local RADIUS, GOAL_LINE = gear.BALL_RADIUS, pitch.depth / 2
local AT_FEET = { 0.1, RADIUS, 0.6 }

-- Who joins as the game grows.
local ORDER = { { RED }, { BLUE, keeps = true }, { RED }, { BLUE }, { RED }, { BLUE }, { BLUE },
  { RED, keeps = true },
  { RED }, { BLUE } }

-- Places are { across, towards the goal attacked } from the centre spot. Each player has one to begin at and
-- one to make for: the attackers in the order finisher, winger, playmaker, back.
local KICK_OFF, WING, CORNER = { 0, -0.6 }, { 4.8, 3 }, { 5.4, 6.4 }
local ATTACKERS = { { { -2.8, 1 }, { -0.8, 5.2 } }, { { 4.6, -0.8 } }, { KICK_OFF, { 1.8, 2.6 } },
  { { -3.6, -4.6 }, { -2.6, -1.4 } } }
local DEFENDERS = { { { 1.8, 6.2 }, { 3.9, 7.6 } }, { { -0.4, 3.4 }, { -2.5, 4.4 } },
  { { 2.2, -3 }, { 3.2, 0.6 } },
  { { -5.2, -1 }, { -4.8, 2.6 } } }
local IN_GOAL = { 0, GOAL_LINE - 0.8 }
-- A player without a partner dribbles round these.
local CONES = { { 1, 1.2 }, { -1, 3.2 } }

local KEEPING = with(poses.ready, { arms = { 25, 48, 40 }, legs = { 28, 18, 50 } })
local DIVE = with { body = { 0, 0, 68 }, arms = { 165, -8, 8 }, legs = { 4, 8, 18 }, height = 0.85 }
local DOWN = with(DIVE, { body = { 0, 0, 86 }, height = 0.32 })

-- Red attacks the far goal.
local function spot(team, place, height)
  local way = team.cloth == RED and 1 or -1
  return { pitch.x + way * place[1], height or 0, pitch.z - way * place[2] }
end

local function centre_for(team) return spot(team, { 0, KICK_OFF[2] + AT_FEET[3] }, RADIUS) end

-- In a small team the finisher also starts the move.
local function starter_of(team) return #team >= 3 and 3 or 1 end

-- Where the player of this number, or the keeper, stands as `attackers` begin.
local function station(team, number, attackers)
  if not number then return spot(attackers, team == attackers and { 0, -IN_GOAL[2] } or IN_GOAL) end
  if team ~= attackers then return spot(attackers, DEFENDERS[number][1]) end
  return spot(team, number == starter_of(team) and KICK_OFF or ATTACKERS[number][1])
end

local function kick(ball, player, time, target)
  player:face(time - 0.1, target, 0.2):pose(time - 0.13, poses.back_swing):pose(time + 0.05, poses.kick)
  player:pose(time + 0.35, player.stance)
  ball:roll(time, player:where(time, AT_FEET))
end

local function dribble(ball, player, start, finish, to, via)
  player:run(finish, to, { via = via, gait = poses.gaits.run })
  local touches = math.floor((finish - start) / 0.3)
  for touch = 1, touches do
    local time = start + (finish - start) * touch / touches
    ball:roll(time, player:where(time, AT_FEET))
  end
end

local function build_up(ball, team, start)
  local finisher, winger, starter = team[1], team[2], team[starter_of(team)]
  local box = spot(team, ATTACKERS[1][2])
  if not winger then
    finisher:wait(start + PASS)
    dribble(ball:wait(start + PASS), finisher, start + PASS, start + IN_THE_BOX, box,
      s.times(#CONES, function(i) return spot(team, { CONES[i][1] * 2, CONES[i][2] }) end))
    return
  end
  kick(ball, starter, start + PASS, spot(team, WING))
  winger:wait(start + 0.2):run(start + ON_THE_WING, spot(team, WING))
  ball:fly(start + ON_THE_WING, winger:where(start + ON_THE_WING, AT_FEET))
  dribble(ball, winger, start + ON_THE_WING, start + CROSS - 0.35, spot(team, CORNER))
  kick(ball, winger, start + CROSS, box)
  idle(finisher, start + 1.6):run(start + IN_THE_BOX, box)
  ball:fly(start + IN_THE_BOX, finisher:where(start + IN_THE_BOX, AT_FEET), 1.8)
end

-- Those without the ball move up with it, or fall back.
local function follow_play(attackers, defenders, start)
  local function move(player, place, number)
    idle(player, start + 0.9 + number * 0.1):run(start + 2.6 + number * 0.1, spot(attackers, place))
    player:face(start + IN_THE_BOX, spot(attackers, ATTACKERS[1][2]), 0.4)
  end
  for number = 3, #attackers do move(attackers[number], ATTACKERS[number][2], number) end
  for number, defender in ipairs(defenders) do move(defender, DEFENDERS[number][2], number) end
end

-- To the keeper's left.
local function dive(keeper, attackers, start)
  local goal = start + AT_GOAL
  idle(keeper, start + SHOT):slide(start + SHOT, goal, spot(attackers, { -0.9, IN_GOAL[2] }))
  keeper:act(goal, { { 0, DIVE, "outQuad" }, { 0.3, DOWN, "inQuad" }, { 0.9, DOWN }, { 1.3, poses.catch } })
end

local function shoot(ball, attackers, keeper, start, scores)
  local goal, across = start + AT_GOAL, scores and 1.7 or -1.7
  local target = spot(attackers, { across, GOAL_LINE + 0.7 }, 1.4)
  kick(ball, attackers[1], start + SHOT, target)
  if keeper then dive(keeper, attackers, start) end
  if scores then
    ball:fly(goal + 0.05, target, 0.3)
    ball:bounce(goal + 1.1, spot(attackers, { across, GOAL_LINE + 0.5 }, RADIUS), 0.5)
  else
    ball:fly(goal, keeper:hands(goal), 0.2):carry(start + REGROUP, keeper)
  end
end

-- Everyone lines up for the attack of `team`, and the ball comes back to the centre spot.
local function restart(ball, teams, team, keeper, start, scored)
  local from, finish = start + REGROUP, start + ATTACK_SECONDS
  local centre = centre_for(team)
  for _, side in ipairs(teams) do
    for number, player in ipairs(side) do
      local place = station(side, number, team)
      idle(player, from):run(finish - 0.25, place):face(finish, centre)
    end
  end
  if not keeper then
    return ball:hide(from):show(finish - 0.6, { centre[1], 1.5, centre[3] }):bounce(finish, centre, 0.4)
  end
  if scored then ball:hide(from):show(from + 0.1, keeper:hands(from)) end
  keeper:act(from, { { 0.45, poses.wind_up }, { 0.7, poses.throw }, { 1.1, keeper.stance } })
  keeper:run(finish, keeper.pos, { facing = keeper.rot[2], gait = poses.gaits.shuffle })
  ball:carry(from + 0.7, keeper, "R"):bounce(finish, centre, 2, 2)
end

local function attack(ball, attackers, defenders, start, scores)
  build_up(ball, attackers, start)
  follow_play(attackers, defenders, start)
  shoot(ball, attackers, defenders.keeper, start, scores)
  local over, regroup = start + AT_GOAL + 0.1, start + REGROUP
  for _, player in ipairs(attackers) do moves.react(player, over, regroup, scores) end
  for _, player in ipairs(defenders) do moves.react(player, over, regroup, not scores) end
end

return function(count)
  local teams, players = { { cloth = RED }, { cloth = BLUE } }, {}
  local red, blue = teams[RED], teams[BLUE]
  -- The size of a team decides where its players stand, so they are counted before they are placed.
  for i = 1, count do
    local team, keeps = teams[ORDER[i][1]], ORDER[i].keeps
    if not keeps then table.insert(team, false) end
    players[i] = { team = team, number = not keeps and #team or nil }
  end
  local centre = centre_for(red)
  for i, player in ipairs(players) do
    local team, number = player.team, player.number
    local actor = shows.actor { at = station(team, number, red), facing = centre,
      pose = not number and KEEPING or nil }
    team[number or "keeper"] = actor
    players[i] = { actor = actor, outfits = number and "football" or "footballShoumen", cloth = team.cloth }
  end

  local ball = shows.ball { at = centre }
  local second, defenders = red, blue
  if red.keeper then second, defenders = blue, red end
  attack(ball, red, blue, 0, true)
  if red.keeper then moves.react(red.keeper, AT_GOAL, REGROUP, true) end
  restart(ball, teams, second, blue.keeper, 0, true)
  attack(ball, second, defenders, ATTACK_SECONDS, not defenders.keeper)
  restart(ball, teams, red, defenders.keeper, ATTACK_SECONDS, not defenders.keeper)

  local cones = #red == 1 and s.model { name = "Cones",
    s.times(#CONES, function(i) return s.at(spot(red, CONES[i]), props.cone()) end) }
  return sport:show { length = 2 * ATTACK_SECONDS, players = players,
    balls = { { path = ball, shadow = 0.7 } }, cones }
end
