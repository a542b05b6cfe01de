-- The skater pushes off from the gate and then goes round an oval, with a figure chosen by chance in each
-- lap.
-- Every lap begins and ends at the same point, so that any can follow any.

local c = require "Kit.palette"
local poses = require "Kit.poses"
local s = require "Kit.shapes"
local shows = require "Kit.shows"
local sport = require "GameMain.Sports.Skate.sport"
local vector = require "Kit.vector"

local rink, with = sport.rink, poses.with

local ACROSS, ALONG, MIDDLE = rink.pitch / 2 - 0.75, rink.ice.depth / 4 - 0.95, rink.ice.depth / 4 + 0.1
local BLADE = 0.1

-- The point and the heading so far round the oval, in laps.
local function on_oval(laps)
  local angle = 2 * math.pi * laps
  local heading = vector.yaw { -ACROSS * math.sin(angle), 0, ALONG * math.cos(angle) }
  return { ACROSS * math.cos(angle), 0, MIDDLE + ALONG * math.sin(angle) },
  vector.unwrap(heading, -360 * laps)
end

local function skating(pose) return with({ lift = BLADE }, pose) end

local glide = skating { body = { 6, 0, 6 }, arms = { 0, 70, 10 }, legs = { 14, 4, 26 } }
local push = skating { body = { 16, 0, 10 }, chest = { 10, 12 }, head = { -18, -10 }, armL = { -40, 45, 10 },
  armR = { 55, 35, 25 }, legL = { 48, 0, 56 }, legR = { -20, 28, 6, 25 } }
local STROKES = { push, with(poses.mirror(push), { body = { 16, 0, 0 } }) }
local spiral = skating { body = { 68, 0, 6 }, chest = { -22 }, head = { -35 }, arms = { 0, 92, 4 },
  legL = { 68, 0, 2 }, legR = { -42, 4, 6, 50 } }
local lunge = skating { chest = { -14 }, head = { -16 }, arms = { 10, 135, 8 }, legL = { 82, 2, 100 },
  legR = { -55, 6, 14, 50 } }
local takeoff = skating { body = { 18 }, chest = { 12, 25 }, arms = { -45, 35, 10 }, legs = { 58, 4, 76 } }
local airborne = with { arms = { 40, 10, 115, 50 }, legs = { 4, -2, 8, 35 }, lift = 1.15 }
local landing = skating { body = { 30 }, head = { -25 }, arms = { 0, 92, 4 }, legL = { 66, 0, 62 },
  legR = { -35, 14, 6, 45 } }
local SPINS = {
  m = skating { chest = { 30 }, arms = { 85, 4, 6 }, legL = { 98, 0, 128 }, legR = { 88, 0, 4, 20 } },
  w = skating { chest = { -22 }, head = { -22 }, arms = { 168, 6, 35 }, legL = { 0, 0, 2 },
    legR = { -45, 22, 80, 45 } },
}

local STEP_SECONDS = 0.08

-- Takes the actor from one point of the oval to another, with `turns` about itself on the way.
local function travel(actor, start, finish, from, to, turns)
  local count = math.ceil((finish - start) / STEP_SECONDS)
  for step = 1, count do
    local before, now = (step - 1) / count, step / count
    local _, heading = on_oval(from + (to - from) * before)
    local point, next_heading = on_oval(from + (to - from) * now)
    local leaves, arrives = start + (finish - start) * before, start + (finish - start) * now
    actor:slide(leaves, arrives, point):spin(leaves, arrives,
      next_heading - heading - 360 * (turns or 0) / count)
  end
end

local function lap(length, stage)
  local actor = shows.actor { at = (on_oval(0)), pose = glide, chained = true }
  stage(actor)
  return actor:pose(length, glide):clip(length, true)
end

local function push_off()
  local actor = shows.actor { pose = skating(poses.stand) }
  actor:slide(0, 0.3, { 0, 0.6 }):slide(0.3, 0.7, { ACROSS * 0.7, MIDDLE * 0.55 }):slide(0.7, 1.1,
    (on_oval(0)))
  actor:face(0.55, 35, 0.3):face(1.1, 0, 0.5):loop(0.8, STROKES, 0.4)
  return actor:pose(1.1, glide):clip(1.1, true)
end

-- A lap with a pose held through its middle.
local function held(pose)
  return lap(3.2, function(actor)
    travel(actor, 0, 3.2, 0, 1)
    actor:pose(0.35, push):pose(0.8, pose):wait(2.1):loop(2.9, STROKES, 0.4)
  end)
end

local function jump()
  return lap(3.2, function(actor)
    travel(actor, 0, 1.2, 0, 0.4)
    travel(actor, 1.2, 1.9, 0.4, 0.6, 2)
    travel(actor, 1.9, 3.2, 0.6, 1)
    actor:loop(0.8, STROKES, 0.4):pose(1.2, takeoff):pose(1.55, airborne, "outQuad")
    actor:pose(1.9, landing, "inQuad"):wait(2.4):pose(2.85, push)
  end)
end

local function spin(pose)
  return lap(4.6, function(actor)
    travel(actor, 0, 1.2, 0, 0.42)
    travel(actor, 1.2, 3, 0.42, 0.5, 4)
    travel(actor, 3, 4.6, 0.5, 1)
    actor:loop(0.9, STROKES, 0.45):pose(1.3, glide):pose(1.6, pose):wait(2.6):pose(3, glide):loop(4.3,
      STROKES, 0.43)
  end)
end

-- The states "glide m" and "glide w", and the laps that follow each.
local function states()
  local all, start, leap = {}, push_off(), jump()
  for sex, flourish in pairs { m = lunge, w = spiral } do
    local laps = { { "flourish", held(flourish) }, { "jump", leap }, { "spin", spin(SPINS[sex]) } }
    local draw = { { "SkateAnimationStateRandom", parameterName = "Figure", randomMax = #laps } }
    local transitions = s.times(#laps, function(i)
      return { to = laps[i][1] .. " " .. sex, when = { Figure = i - 1 }, exit = true, fade = 0 }
    end)
    for _, state in ipairs { { "glide", start }, table.unpack(laps) } do
      all[state[1] .. " " .. sex] = { clip = state[2], behaviours = draw, transitions = transitions }
    end
  end
  return all
end

return function()
  local blade = s.sheet { color = c.slate,
    points = { { 0, -0.1, -0.12 }, { 0, -0.1, 0.25 }, { 0, -0.1 - BLADE, 0.2 }, { 0, -0.1 - BLADE, -0.16 } } }
  return sport:figure { name = "SkateAnimation", outfits = "skate", states = states(),
    parameters = { Figure = 0 }, roams = 0, kit = { skirt = true, gear = { footL = blade, footR = blade } } }
end
