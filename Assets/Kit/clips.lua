-- Clips made of timed poses, and the everyday clips of all people.
local poses = require "Kit.poses"
local skeleton = require "Kit.skeleton"

local clips = {}
local with, mirror, stand = poses.with, poses.mirror, poses.stand

-- clips.sequence { { 0, pose }, { 0.4, pose, "outQuad" }, ..., length = 1.2, loop = true, tracks = { ... } }
--
-- The figure flows through the poses, unless a frame names the ease that reaches it. A loop is back in its
-- first pose at `length`. `tracks` are further tracks, of objects.
function clips.sequence(spec)
  local frames = {}
  for i, frame in ipairs(spec) do frames[i] = { frame[1], skeleton.solve(frame[2]).bones, frame[3] } end
  local last = frames[#frames][1]
  local length = spec.length or last
  if spec.loop and length > last then table.insert(frames, { length, frames[1][2] }) end
  return { skeleton = skeleton.bones, length = length, loop = spec.loop, events = spec.events, frames = frames,
    table.unpack(spec.tracks or {}) }
end

-- A loop through the poses at even intervals.
function clips.cycle(length, list)
  local spec = { length = length, loop = true }
  for i, pose in ipairs(list) do spec[i] = { length * (i - 1) / #list, pose } end
  return clips.sequence(spec)
end

-- The poses, and then their mirrors.
function clips.both_sides(list)
  local all = {}
  for i, pose in ipairs(list) do all[i], all[#list + i] = pose, mirror(pose) end
  return all
end

-- The controller of an animator that only ever plays this clip.
function clips.only(clip) return { states = { playing = clip } } end

local cycle, both_sides = clips.cycle, clips.both_sides

clips.walk = cycle(0.68, both_sides(poses.gaits.walk))
clips.run = cycle(0.56, both_sides(poses.gaits.run))

local breath = { chest = { -3 }, arms = { 4, 13, 20 } }
clips.idle = cycle(6.4, {
  stand, with(stand, breath), with(stand, { head = { 2, 26 }, chest = { 0, 5 } }),
  with(stand, breath, { head = { -2, 22 }, body = { 0, 0, 1.5 } }), stand, with(stand, breath),
  with(stand, { head = { 3, -22, 4 }, chest = { 0, -4 } }), with(stand, breath, { body = { 0, 0, -1.5 } }),
})

clips.stand = cycle(4.4, both_sides {
  with(poses.akimbo, { chest = { -3, 8 }, head = { -4, 18 } }), with(poses.akimbo, { head = { 2, 6 } }),
})

-- A hop and a twirl, which lands facing as it began.
local squat = with(stand, { chest = { 12 }, arms = { -15, 20, 30 }, legs = { 32, 4, 60 } })
local function twirl(turn, lift)
  return with { body = { 0, turn }, arms = { 0, 80, 10 }, legs = { 10, 4, 30 }, lift = lift }
end
clips.change = clips.sequence {
  { 0, stand }, { 0.12, squat }, { 0.25, twirl(110, 0.3) }, { 0.38, twirl(260, 0.3) },
  { 0.52, with(squat, { body = { 0, 360 } }) }, { 0.72, with(stand, { body = { 0, 360 } }) },
}

clips.cheer1 = cycle(0.62, {
  with(squat, { arms = { 70, 60, 95 }, chest = { 4 } }),
  with(poses.hooray, { lift = 0.32, legs = { 4, 12, 26, 25 } }),
})
clips.cheer2 = cycle(0.9, both_sides {
  with(stand, { chest = { 0, 0, 10 }, head = { -12 }, armR = { 20, 158, 8 }, armL = { 40, 30, 105 },
    lift = 0.1 }),
  with(squat, { chest = { 2 }, arms = { 80, 70, 85 } }),
})
clips.cheer = clips.cheer1

local function palms(apart) return { reachL = { -apart, 1.1, 0.36 }, reachR = { apart, 1.1, 0.36 } } end
clips.clap = cycle(0.36, { with(stand, palms(0.06)), with(stand, palms(0.26), { head = { -4 } }) })

clips.sit1 = cycle(5.2, both_sides {
  with(poses.sit, { head = { 0, 28 }, chest = { 4, 6 }, legR = { 82, 5, 55 } }),
  with(poses.sit, { head = { -3, 18 }, chest = { 1, 3 } }),
})
local keen = with(poses.sit, { chest = { 22 }, arms = { 48, 10, 92, 26 }, legs = { 82, 12, 80 } })
clips.sit2 = cycle(4.1, both_sides {
  with(keen, { head = { -20, -22 } }), with(keen, { head = { -14, -8 }, chest = { 16 } }),
})
clips.sit = clips.sit1

clips.wave = cycle(0.56, {
  with(stand, { chest = { 0, 0, 5 }, head = { -5, 0, 6 }, armR = { 12, 122, 8 } }),
  with(stand, { chest = { 0, 0, 7 }, head = { -5, 0, 3 }, armR = { 12, 158, 14 } }),
})

local holding = with(stand, { armR = { 20, 8, 70 }, cup = 1, head = { 10 } })
local sipping = with(stand, { chest = { -8 }, head = { -16 }, armR = { 78, 0, 84, 42 }, cup = 1 })
clips.drink = clips.sequence {
  length = 2.6, loop = true,
  { 0, holding }, { 0.5, sipping }, { 1.5, with(sipping, { head = { -26 }, armR = { 92, 0, 84, 42 } }) },
  { 2, holding },
}

local fuming = with { chest = { 12 }, arms = { -14, 24, 30 }, legs = { 8, 7, 14 } }
clips.angry = cycle(0.84, both_sides {
  with(fuming, { head = { 8, 20 }, arms = { 30, 25, 105 }, legR = { 52, 10, 70 }, body = { 0, 0, 5 } }),
  with(fuming, { head = { 14 } }),
})

clips.dance = cycle(1.7, both_sides {
  with { body = { 0, 16, -6 }, chest = { 0, 0, 14 }, head = { -12, 14 }, armR = { 20, 140, 4 },
    reachL = { -0.24, 0.8, 0.12 }, legR = { 6, 22, 12 }, legL = { 8, -4, 16 } },
  with(squat, { arms = { 35, 25, 100, 30 } }),
  with { body = { 0, -18 }, chest = { 12, -14 }, head = { 10, -10 }, armR = { 48, 0, 6, 50 },
    armL = { -25, 35, 70 }, legR = { 34, 4, 56 }, legL = { 4, 6, 8 }, lift = 0.06 },
  with(squat, { arms = { 80, 70, 90 } }),
})

local biceps = with { chest = { -5 }, arms = { 90, 88, 100 }, legs = { 8, 13, 16 } }
clips.flex = cycle(4, {
  with(biceps, { head = { 0, 35 } }), with(biceps, { head = { 0, -35 }, arms = { 90, 96, 115 } }),
  with(poses.ready, { arms = { 22, 48, 78, 40 } }), with(poses.ready, { arms = { 30, 38, 88, 45 } }),
  with(biceps, { chest = { 0, 0, 12 }, head = { -16, 40 }, armR = { 10, 128, 4 } }),
})

local belly = with(stand, { reachL = { -0.22, 0.88, 0.26 }, reachR = { 0.22, 0.88, 0.26 } })
clips.laugh = cycle(0.42, {
  with(belly, { chest = { -14 }, head = { -16 } }),
  with(belly, { chest = { -6 }, head = { -8 }, legs = { 12, 4, 24 } }),
})

clips.bow = clips.sequence {
  { 0, stand }, { 0.45,
    with(stand, { chest = { 42 }, head = { 12 }, armR = { 40, 0, 85, 70 }, armL = { -25, 30, 10 } }) },
  { 0.8, with(stand, { chest = { 45 }, head = { 14 }, armR = { 40, 0, 85, 70 }, armL = { -28, 34, 10 } }) },
  { 1.25, stand },
}

local EVERYDAY = { "idle", "stand", "walk", "run", "change", "cheer", "cheer1", "cheer2", "clap", "sit",
  "sit1",
  "sit2", "wave", "drink", "angry", "dance", "flex", "laugh", "bow" }

-- A controller with the everyday states, starting in "idle", and these states besides or in their place.
function clips.controller(more)
  local states = {}
  for _, name in ipairs(EVERYDAY) do states[name] = clips[name] end
  for name, state in pairs(more or {}) do states[name] = state end
  return { default = "idle", states = states }
end

clips.everyday = clips.controller()

return clips
