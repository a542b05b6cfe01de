-- The show for so many players: an attack on the far hoop that ends in a jump shot, one on the near hoop that
-- ends in a dunk, and back to the tip-off. One or two players practise together; more make two teams.

local ball = require "GameMain.Sports.Basketball.ball"
local people = require "Kit.people"
local poses = require "Kit.poses"
local shows = require "Kit.shows"
local sport = require "GameMain.Sports.Basketball.sport"
local vector = require "Kit.vector"

local court, with = sport.court, poses.with

local LENGTH = 16
local PASS_SECONDS = 1
local KIT = { gear = { head = people.gear.headband } }

local DRIBBLE_TOP = { 0.42, 0.8, 0.42 }
local DRIBBLING = { armR = { 40, 22, 35 } }
local dribble = { with(poses.ready, { armR = { 30, 22, 20 } }), with(poses.ready, { armR = { 45, 22, 55 } }) }
local guard = { with(poses.ready, { arms = { 20, 85, 25 }, shift = { 0.16, 0 } }),
  with(poses.ready, { arms = { 20, 105, 25 }, shift = { -0.16, 0 }, legs = { 18, 14, 30 } }) }
local call = { with(poses.ready, { armR = { 20, 150, 10 }, lift = 0.08 }),
  with(poses.ready, { armR = { 20, 120, 30 } }) }
local gather = with(poses.crouch, { arms = { 60, 12, 90, 22 } })
local shot = with(poses.leap, { arms = { 140, 6, 25, 12 }, lift = 0.7 })
local slam = with(shot, { legL = { 70, 5, 90 }, lift = 1.55 })
local pick_up = with(poses.crouch, { arms = { 55, 12, 20, 20 } })

-- Where an attack stands, as { metres out from the hoop, metres aside }, the one with the ball first.
local SET = { { 5.6, 0.6 }, { 4.2, -3.6 }, { 3.9, 3.9 }, { 1, -4.2 }, { 0.9, 4.3 } }
-- At the tip-off, as { metres from the middle line, metres aside }.
local LINE_UP = { { 1, 0 }, { 2.4, -3 }, { 2.4, 3 }, { 4.8, -1.8 }, { 4.8, 1.8 } }
local MARKING_DISTANCE = 1.35

-- `side` is -1 for the far hoop and 1 for the near one.
local function from_hoop(side, out, aside, y)
  return { court.x + side * (court.reach - out), y or 0, court.z + aside }
end

local function take_positions(attack)
  local hoop, time = from_hoop(attack.side, 0, 0), attack.set_by
  for i, player in ipairs(attack.offence) do
    player:run(time, from_hoop(attack.side, table.unpack(SET[i])), { with = i == 1 and DRIBBLING or nil })
    if i > 1 then player:face(time + 0.2, attack.offence[1]:where(time), 0.2) end
  end
  for i, player in ipairs(attack.defence) do
    local marked = from_hoop(attack.side, table.unpack(SET[i]))
    player:run(time, vector.lerp(marked, hoop, MARKING_DISTANCE / vector.distance(marked, hoop)))
    player:face(time + 0.2, marked, 0.2)
  end
end

local function pass(path, time, from, to)
  from:face(time + 0.3, to:where(time), 0.1):pose(time + 0.3, poses.catch):pose(time + 0.42, poses.push)
  from:pose(time + PASS_SECONDS, poses.ready)
  to:loop(time + 0.6, call):face(time + 0.6, from:where(time)):pose(time + PASS_SECONDS, poses.catch)
  path:carry(time + 0.42, from):fly(time + PASS_SECONDS, to:hands(time + PASS_SECONDS), 1.1)
end

-- Two passes, or for someone alone a dribble to the wing. Gives whoever has the ball then.
local function work_the_ball(path, attack)
  local team, time = attack.offence, attack.set_by
  path:dribble(time, team[1], DRIBBLE_TOP, ball.radius)
  if #team == 1 then
    local finish = time + 2 * PASS_SECONDS
    team[1]:loop(time + 0.9, dribble, 0.225)
    team[1]:run(finish, from_hoop(attack.side, 4.4, 2.4), { with = DRIBBLING })
    path:dribble(finish, team[1], DRIBBLE_TOP, ball.radius)
    return team[1]
  end
  local shooter = team[#team > 2 and #team or 1]
  pass(path, time, team[1], team[2])
  pass(path, time + PASS_SECONDS, team[2], shooter)
  return shooter
end

-- Each gives the time at which the ball is in the hoop.
local function jump_shot(path, time, shooter, side)
  local rim = from_hoop(side, 0, 0, court.rimHeight + 0.1)
  shooter:face(time + 0.25, rim):act(time,
    { { 0.25, gather }, { 0.55, shot, "outQuad" }, { 0.9, poses.ready, "inQuad" } })
  path:carry(time + 0.55, shooter):fly(time + 1.5, rim, 2.1)
  return time + 1.5
end

local function dunk(path, time, shooter, side)
  local rim = from_hoop(side, 0, 0, court.rimHeight + 0.1)
  shooter:run(time + 0.9, from_hoop(side, 2, 0.9), { with = DRIBBLING, pose = gather }):face(time + 1.1, rim,
    0.1)
  shooter:slide(time + 0.9, time + 1.35, from_hoop(side, 0.55, 0.25))
  shooter:act(time, { { 1.35, slam, "outQuad" }, { 1.75, poses.ready, "inQuad" } })
  path:dribble(time + 0.9, shooter, DRIBBLE_TOP, ball.radius):carry(time + 1.35, shooter):fly(time + 1.5, rim,
    0.15)
  return time + 1.5
end

local FETCH_SECONDS = 1.2

-- The ball drops through the net, and `fetcher` is there to pick it up.
local function fetch(path, time, fetcher, side)
  local rest = from_hoop(side, 1.5, -1.3, ball.radius)
  fetcher:run(time + FETCH_SECONDS - 0.15, from_hoop(side, 2, -1.3), { pose = pick_up })
  fetcher:pose(time + FETCH_SECONDS, poses.catch)
  path:fly(time + 0.45, from_hoop(side, 0, 0, ball.radius), 0.5):bounce(time + FETCH_SECONDS - 0.15, rest, 1,
    2)
  path:fly(time + FETCH_SECONDS, fetcher:hands(time + FETCH_SECONDS))
end

-- Keeps a player moving until `time`, unless their part has reached it already.
local function fill(player, time, list, beat)
  if player.frames[#player.frames][1] < time - 0.1 then player:loop(time, list, beat) end
end

local function play(path, attack)
  take_positions(attack)
  local shooter = work_the_ball(path, attack)
  local scored = attack.finish(path, attack.set_by + 2 * PASS_SECONDS, shooter, attack.side)
  local cheering = { poses.hooray, with(poses.hooray, { lift = 0.3 }) }
  for _, player in ipairs(attack.defence) do player:loop(scored - 0.2, guard) end
  for _, player in ipairs(attack.offence) do fill(player, scored - 0.2, call) end
  fetch(path, scored, attack.fetcher, attack.side)
  for _, player in ipairs(attack.offence) do fill(player, scored + FETCH_SECONDS, cheering, 0.3) end
  for _, player in ipairs(attack.defence) do
    fill(player, scored + FETCH_SECONDS, { poses.slump, poses.akimbo }, 0.7)
  end
end

return function(count)
  local teams, players = { {}, {} }, {}
  for i = 1, count do
    local team = count > 2 and (i - 1) % 2 + 1 or 1
    local side, place = team == 1 and 1 or -1, LINE_UP[#teams[team] + 1]
    local actor = shows.actor { at = { court.x + side * place[1], court.z + place[2] }, facing = -90 * side }
    table.insert(teams[team], actor)
    players[i] = { actor = actor, outfits = "basketball", cloth = team, kit = KIT }
  end
  local home, away = teams[1], teams[2]
  local second = #away > 0 and away or home
  local path = shows.ball { at = home[1]:where(0, DRIBBLE_TOP) }
  play(path, { side = -1, offence = home, defence = away, set_by = 1.5, finish = jump_shot,
    fetcher = second[1] })
  play(path, { side = 1, offence = second, defence = #away > 0 and home or {}, set_by = 8.9, finish = dunk,
    fetcher = home[1] })
  home[1]:run(LENGTH, home[1].pos, { with = DRIBBLING })
  path:dribble(LENGTH, home[1], DRIBBLE_TOP, ball.radius)
  return sport:show { length = LENGTH, players = players,
    balls = { { path = path, model = ball.model, material = ball.materials[1] } } }
end
