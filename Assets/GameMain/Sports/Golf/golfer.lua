-- The golfer. Each tee has a clip of its own, as its ball has its own way to the green: a shot that stops
-- short of the flag, and then one that drops.

local clips = require "Kit.clips"
local effects = require "Kit.effects"
local gear = require "GameMain.Sports.Golf.gear"
local poses = require "Kit.poses"
local s = require "Kit.shapes"
local shows = require "Kit.shows"
local sport = require "GameMain.Sports.Golf.sport"
local vector = require "Kit.vector"

local with, TEED = poses.with, sport.course.ball

-- Both hands on the club, which points along `aim`.
local function grip(hands, aim, pose)
  return with({ body = { 0, 90 }, legs = { 14, 10, 26 }, reachL = hands, reachR = hands, aimR = aim }, pose)
end

local address = grip({ 0.4, 0.72, 0 }, { 0.7, -0.7, -0.12 }, { chest = { 28 }, head = { 12 } })
local takeaway = grip({ 0.32, 0.85, -0.36 }, { 0.2, 0, -1 }, { chest = { 24, 30 }, head = { 12, -28 } })
local top = grip({ 0.1, 1.42, -0.42 }, { -0.3, 0.55, 0.75 }, { chest = { 12, 62 }, head = { 14, -56 } })
local halfway = grip({ 0.25, 1.05, -0.42 }, { 0, 0.8, -0.6 }, { chest = { 20, 36 }, head = { 12, -34 } })
local through = grip({ 0.3, 0.95, 0.42 }, { 0.25, 0.1, 1 }, { body = { 0, 70 }, chest = { 18, -22 } })
local finish = grip({ -0.2, 1.4, 0.3 }, { -0.5, 0.35, -0.8 }, { body = { 0, 35 }, chest = { -6, -40 },
  head = { -14 }, legL = { 4, 4, 4 }, legR = { -14, 6, 40, 50 } })
local watching = with(poses.stand, { body = { 0, 30 }, head = { -8, -26 }, reachL = { -0.08, 1.55, 0.34 },
  aimR = { 0.5, -0.7, 0.4 } })

local function joy(pose) return with(poses.stand, { body = { 0, 110 }, aimR = { 0, 1, 0.2 } }, pose) end
local CHEERS = {
  m = { joy { armR = { 20, 150, 10 }, armL = { 60, 30, 110 } },
    joy { armR = { 20, 130, 30 }, armL = { -20, 20, 100 }, chest = { 14 }, legs = { 30, 10, 55 } } },
  w = { joy { arms = { 12, 146, 12 }, legs = { 10, 6, 60, 30 }, lift = 0.4 },
    joy { arms = { 30, 110, 50 } } },
}

local SHOT_SECONDS, STRUCK, LANDED, STOPPED = 4.2, 1.1, 2.5, 3.2
local LENGTH = 2 * SHOT_SECONDS + 0.8
local RADIUS, APEX = 0.17, 4.2
-- Smaller balls that follow the real one, so that the eye can.
local TRAIL, TRAIL_DELAY = 3, 0.035

local function swings(cheer)
  local actor = shows.actor { pose = address }
  for _, start in ipairs { 0, SHOT_SECONDS } do
    actor:act(start, { { 0.15, address }, { 0.45, takeaway }, { 0.85, top },
      { STRUCK - 0.08, halfway, "inQuad" },
      { STRUCK, address, "linear" }, { STRUCK + 0.08, through, "linear" },
      { STRUCK + 0.3, finish, "outQuad" },
      { 2, finish }, { 2.4, watching }, { STOPPED, watching } })
    if start == 0 then actor:wait(SHOT_SECONDS - 0.4) end
  end
  return actor:loop(LENGTH - 0.4, cheer, 0.25)
end

local function flight(hole, miss, delay)
  local ball = shows.ball { at = TEED, hidden = delay > 0 }
  local function shot(start, rest, gone)
    local pitch = vector.add(rest, vector.scale(vector.unit { -rest[1], 0, -rest[3] }, 1.5))
    ball:show(start + (delay > 0 and STRUCK or 0), TEED):wait(start + STRUCK + delay)
    ball:fly(start + LANDED + delay, pitch, APEX):bounce(start + STOPPED, rest, 0.6, 3)
    ball:hide(start + (delay > 0 and LANDED or gone))
  end
  shot(0, vector.add(hole, miss), SHOT_SECONDS - 0.1)
  shot(SHOT_SECONDS, hole, STOPPED)
  return ball
end

local function tracks_of(id)
  local place = sport.places[id]
  local way = vector.sub(vector.point(place.green, RADIUS + 0.08), place.at)
  local hole = vector.unturn(vector.rotation { 0, place.facing, 0 }, way)
  local miss = { math.sin(id * 2.4), 0, math.cos(id * 2.4) }
  local tracks = { { path = "Holed", pos = { { 0, hole } },
    active = { { 0, false }, { SHOT_SECONDS + STOPPED, true }, ease = "step" } } }
  for behind = 0, TRAIL do
    local track = flight(hole, miss, behind * TRAIL_DELAY):track(behind == 0 and "Ball" or "Trail" .. behind)
    track.rot = nil
    table.insert(tracks, track)
  end
  return tracks
end

return function()
  local states, parts = {}, { m = swings(CHEERS.m).frames, w = swings(CHEERS.w).frames }
  for id in ipairs(sport.places) do
    local tracks = tracks_of(id)
    for sex, frames in pairs(parts) do
      states[("tee%d %s"):format(id, sex)] =
        clips.sequence { length = LENGTH, loop = true, tracks = tracks, table.unpack(frames) }
    end
  end
  local function ball(name, radius)
    return s.model { name = name, scale = 0, shadow = false, glow = true, gear.ball(radius) }
  end
  local carries = { ball("Ball", RADIUS),
    { name = "Holed", active = false, effects.stars { burst = 10, speed = { 3, 6 }, spread = 35 } } }
  for behind = 1, TRAIL do table.insert(carries, ball("Trail" .. behind, RADIUS * (0.85 - 0.18 * behind))) end
  return sport:figure { name = "GolfAnimation", outfits = "golf", states = states, carries = carries,
    kit = { hat = "cap", skirt = true, gear = { heldR = gear.club() } } }
end
