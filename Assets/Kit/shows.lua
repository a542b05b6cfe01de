-- Staging a game: actors and balls, each told in order where to be by when. All times are seconds from the
-- start of the show and all places are in its space, as { x, z } or { x, y, z }, so that they can meet:
--
--   local passer = shows.actor { at = { -3, 0 }, facing = 90 }
--   local catcher = shows.actor { at = { 4, 2 }, facing = passer:where(0) }
--   passer:pose(0.4, poses.catch):pose(0.6, poses.push):pose(1.2, poses.ready)
--   catcher:run(1.1, { 3, 0 }):face(1.3, passer:where(1.3)):pose(1.3, poses.catch)
--   local ball = shows.ball { at = passer:hands(0) }
--   ball:carry(0.6, passer):fly(1.3, catcher:hands(1.3), 0.6)
--
-- An actor's clip moves its body from where it begins, so its figure goes at `actor.pos`, `actor.rot`.
local clips = require "Kit.clips"
local people = require "Kit.people"
local poses = require "Kit.poses"
local skeleton = require "Kit.skeleton"
local vector = require "Kit.vector"

local shows = {}

local TURN_SECONDS = 0.22
local WALK_LIMIT = 2.8 -- Metres a second; anything faster is run.
local SAMPLE_SECONDS = 1 / 15
local BOB = { legs = { 16, 10, 28 } }

local function last(keys) return keys[#keys] end

local function add_key(keys, time, value, ease)
  if time < last(keys)[1] - 1e-6 then
    error(("a step at %.2f s follows one that lasts until %.2f s"):format(time, last(keys)[1]), 3)
  end
  keys[#keys + 1] = { math.max(time, last(keys)[1]), value, ease }
end

-- Keeps the last value until `time`, unless the keys already go further.
local function hold(keys, time)
  if time > last(keys)[1] then add_key(keys, time, last(keys)[2]) end
end

-- The values of the two keys round a time, and how far it is from the one to the other.
local function between(keys, time)
  for i = 2, #keys do
    local from, to = keys[i - 1], keys[i]
    if time < to[1] then return from[2], to[2], math.max(0, time - from[1]) / (to[1] - from[1]) end
  end
  return last(keys)[2], last(keys)[2], 0
end

-- Calls add(time, fraction) at short intervals after `start`, the last time at `finish`.
local function sample(start, finish, add)
  local count = math.max(1, math.ceil((finish - start) / SAMPLE_SECONDS))
  for i = 1, count do add(start + (finish - start) * i / count, i / count) end
end

local Actor = {}
Actor.__index = Actor

local function bearing(from, target)
  return type(target) == "number" and target or vector.yaw(vector.sub(vector.point(target), from))
end

-- `facing` is degrees about Y or a point to look at. `pose` is how it starts, and stands after every run.
-- The figure of a `chained` actor goes at the origin, so that one clip can begin where another has ended.
function shows.actor(spec)
  local at = vector.point(spec.at or { 0, 0 })
  local yaw = bearing(at, spec.facing or 0)
  local stance = spec.pose or poses.ready
  local pos, rot = at, { 0, yaw, 0 }
  if spec.chained then pos, rot = { 0, 0, 0 }, { 0, 0, 0 } end
  return setmetatable({ pos = pos, rot = rot, stance = stance,
    frames = { { 0, stance } }, places = { { 0, at } }, yaws = { { 0, yaw } } }, Actor)
end

-- Is in this pose at `time`, flowing into it from the one before.
function Actor:pose(time, pose, ease)
  add_key(self.frames, time, pose, ease)
  return self
end

-- Keeps its pose until `time`.
function Actor:wait(time)
  hold(self.frames, time)
  return self
end

-- Goes through the poses again and again until `time`, one every `beat` seconds. Without any, it bobs.
function Actor:loop(time, list, beat)
  local start = last(self.frames)
  list = list or { poses.over(start[2], BOB), start[2] }
  local count = math.max(1, math.floor((time - start[1]) / (beat or 0.35) + 0.5))
  for i = 1, count do self:pose(start[1] + (time - start[1]) * i / count, list[(i - 1) % #list + 1]) end
  return self
end

-- Goes through { { seconds, pose, ease }, ... }, counted from `start`.
function Actor:act(start, frames)
  for _, frame in ipairs(frames) do self:pose(start + frame[1], frame[2], frame[3]) end
  return self
end

-- Has turned to an angle or a point by `time`, in the `seconds` before.
function Actor:face(time, target, seconds)
  hold(self.yaws, time - (seconds or TURN_SECONDS))
  add_key(self.yaws, time, vector.unwrap(bearing(self:where(time), target), last(self.yaws)[2]))
  return self
end

-- Turns by so many degrees between two times, as in a pirouette.
function Actor:spin(start, time, degrees)
  hold(self.yaws, start)
  add_key(self.yaws, time, last(self.yaws)[2] + degrees)
  return self
end

-- Moves between two times whatever its poses are, as in a glide, or in an arc of this `height`, as in a dive.
function Actor:slide(start, time, to, height)
  hold(self.places, start)
  local from = last(self.places)[2]
  to = vector.point(to, from[2])
  if height then
    sample(start, time, function(now, t)
      add_key(self.places, now, vector.add(vector.lerp(from, to, t), { 0, 4 * height * t * (1 - t), 0 }))
    end)
  else
    add_key(self.places, time, to)
  end
  return self
end

-- By gait, the poses of two steps.
local strides = setmetatable({}, { __mode = "k" })

-- Sets off after its last pose and is at a point by `time`, by way of any in `via`. Further options: `gait`
-- (one of poses.gaits, or your own; by its speed otherwise), `with` (laid over every step, such as a
-- dribbling arm), `facing` (kept all the way) and `pose` (to end in).
function Actor:run(time, to, options)
  options = options or {}
  local start = math.max(last(self.frames)[1], last(self.places)[1])
  if time <= start then error(("a run until %.2f s sets off at %.2f s"):format(time, start), 2) end
  local route, covered = { last(self.places)[2], table.unpack(options.via or {}) }, { 0 }
  route[#route + 1] = to
  for i = 2, #route do
    route[i] = vector.point(route[i], route[i - 1][2])
    covered[i] = covered[i - 1] + vector.distance(route[i - 1], route[i])
  end
  local distance = last(covered)
  if distance < 0.01 then return self:pose(time, options.pose or self.stance) end

  for i = 2, #route do
    local from = start + (time - start) * covered[i - 1] / distance
    local arrival = start + (time - start) * covered[i] / distance
    local turned = math.max(last(self.yaws)[1], math.min(from + TURN_SECONDS, (from + arrival) / 2))
    self:slide(from, arrival, route[i])
    self:face(turned, options.facing or bearing(route[i - 1], route[i]), turned - from)
  end

  local gait = options.gait or poses.gaits[distance / (time - start) > WALK_LIMIT and "run" or "walk"]
  local steps = {}
  strides[gait] = strides[gait] or clips.both_sides(gait)
  for i, step in ipairs(strides[gait]) do steps[i] = poses.over(step, options.with) end
  local count = math.max(2, math.floor(distance / gait.stride * #steps + 0.5))
  self:wait(start)
  for i = 1, count - 1 do self:pose(start + (time - start) * i / count, steps[(i - 1) % #steps + 1]) end
  return self:pose(time, options.pose or self.stance)
end

-- Where its feet are at a time, or the point at this offset in its own space.
function Actor:where(time, offset)
  local at = vector.lerp(between(self.places, time))
  if not offset then return at end
  local from, to, t = between(self.yaws, time)
  return vector.add(at, vector.turn(vector.rotation { 0, from + (to - from) * t, 0 }, offset))
end

-- Where its fist on the side "L" or "R" is; without a side, the point just before the two.
function Actor:hands(time, side)
  local from, to, t = between(self.frames, time)
  from, to = skeleton.solve(from).fists, skeleton.solve(to).fists
  local function fist(which) return vector.lerp(from[which], to[which], t) end
  if side then return self:where(time, fist(side)) end
  return self:where(time, vector.add(vector.lerp(fist "L", fist "R", 0.5), { 0, 0, 0.1 }))
end

-- Ends the part, and gives its clip. Unless `once`, the clip loops: the actor spends what is left of `length`
-- getting back to how it began.
function Actor:clip(length, once)
  local busy = math.max(last(self.frames)[1], last(self.places)[1], last(self.yaws)[1])
  if busy > length + 1e-6 then
    error(("the part lasts %.2f s, and the show %.2f s"):format(busy, length), 2)
  end
  if not once and length > busy then
    local home = { pose = self.frames[1][2] }
    if vector.distance(last(self.places)[2], self.pos) > 0.01 then self:run(length, self.pos, home) end
    self:face(length, self.rot[2])
  end
  local track, home = { path = ".", pos = {}, rot = { ease = "smooth" } }, vector.rotation(self.rot)
  for i, key in ipairs(self.places) do
    track.pos[i] = { key[1], vector.unturn(home, vector.sub(key[2], self.pos)) }
  end
  for i, key in ipairs(self.yaws) do track.rot[i] = { key[1], { 0, key[2] - self.rot[2], 0 } } end
  return clips.sequence { length = length, loop = not once, tracks = { track }, table.unpack(self.frames) }
end

local Ball = {}
Ball.__index = Ball

-- Anything thrown, hit or shot. It tumbles by `spin` degrees a metre; with `pointed`, as an arrow, its +Z
-- follows its flight instead.
function shows.ball(spec)
  return setmetatable({ places = { { 0, spec.at } },
    scales = { { 0, spec.hidden and 0 or 1 }, ease = "step" },
    spin = spec.spin or 120, pointed = spec.pointed }, Ball)
end

function Ball:where(time) return vector.lerp(between(self.places, time)) end

-- Lies still until `time`.
function Ball:wait(time)
  hold(self.places, time)
  return self
end

-- Is at `to` by `time`, after a flight that rises `height` above the straight line.
function Ball:fly(time, to, height)
  local start, from = table.unpack(last(self.places))
  to = vector.point(to, from[2])
  sample(start, time, function(now, t)
    add_key(self.places, now, vector.add(vector.lerp(from, to, t), { 0, 4 * (height or 0) * t * (1 - t), 0 }))
  end)
  return self
end

-- Rolls to `to`, slowing down.
function Ball:roll(time, to)
  local start, from = table.unpack(last(self.places))
  to = vector.point(to, from[2])
  sample(start, time, function(now, t) add_key(self.places, now, vector.lerp(from, to, t * (2 - t))) end)
  return self
end

-- Gets to `to` in `count` hops, the first `height` high and each lower and shorter than the last.
function Ball:bounce(time, to, height, count)
  local start, from = table.unpack(last(self.places))
  local KEPT = 0.65
  to, count = vector.point(to, from[2]), count or 3
  for hop = 1, count do
    local done = (1 - KEPT ^ hop) / (1 - KEPT ^ count)
    self:fly(start + (time - start) * done, vector.lerp(from, to, done), height * KEPT ^ (2 * hop - 2))
  end
  return self
end

-- Stays in an actor's hands, or the one on the side "L" or "R", until `time`. Stage the actor first.
function Ball:carry(time, actor, side)
  sample(last(self.places)[1], time, function(now) add_key(self.places, now, actor:hands(now, side)) end)
  return self
end

-- Goes along with an actor until `time`, between the point `top` in its space and `radius` above its feet.
function Ball:dribble(time, actor, top, radius, beat)
  local start = last(self.places)[1]
  local count = math.max(1, math.floor((time - start) / (beat or 0.45) + 0.5))
  for i = 1, count do
    local down, up = start + (time - start) * (i - 0.5) / count, start + (time - start) * i / count
    local sag = (top[2] - radius) / 4
    self:fly(down, actor:where(down, { top[1], radius, top[3] }), sag):fly(up, actor:where(up, top), sag)
  end
  return self
end

-- Vanishes at `time`.
function Ball:hide(time)
  add_key(self.scales, time, 0)
  return self
end

-- Appears at `time`, at a new place if one is given.
function Ball:show(time, at)
  add_key(self.scales, time, 1)
  if at then add_key(self:wait(time).places, time, at) end
  return self
end

-- The track that moves the object at `path`, whose parent's space is the show's.
function Ball:track(path)
  local turns, angles = {}, nil
  for i = 2, #self.places do
    local from, to = self.places[i - 1], self.places[i]
    local way = vector.sub(to[2], from[2])
    if not self.pointed then
      angles = vector.add(angles or { 0, 0, 0 }, vector.scale({ way[3], 0, -way[1] }, self.spin))
      turns[#turns + 1] = { to[1], angles }
    elseif to[1] > from[1] and vector.length(way) > 1e-4 then
      angles = vector.nearest_angles(vector.look(way), angles or vector.look(way))
      turns[#turns + 1] = { from[1], angles, "step" }
    end
  end
  return { path = path, pos = self.places, rot = angles and turns, scale = self.scales }
end

-- The clip for an animator on the ball itself. It loops unless `once`.
function Ball:clip(length, once) return { length = length, loop = not once, self:track "." } end

local BODY_FIELDS = { WhiteMan = "manAnimation", WhiteWoman = "womanAnimation",
  BlackMan = "manBlackAnimation",
  BlackWoman = "womanBlackAnimation" }

-- A player of a show, with a body for each look, of which the game switches on the customer's:
--   { component = { "SportAnimationHuman", animationName = "play", ... }, states = { play = clip },
--     parameters = of its controller, kit =, outfit =, name =, pos =, rot =, shadow = as for people.body(),
-- children... } With an `actor` it stands where that begins. In play the game dresses it from the sport's
-- list of outfits.
-- `carries` lists objects that each body has below it, for its clips to move.
function shows.figure(spec)
  local human, place = {}, spec.actor or spec
  for key, value in pairs(spec.component) do human[key] = value end
  local first
  for name in pairs(spec.states) do first = first and first < name and first or name end
  local controller = { default = spec.states[human.animationName] and human.animationName or first,
    states = spec.states, parameters = spec.parameters }

  local object = { name = spec.name or "Figure", pos = place.pos, rot = place.rot, components = { human },
    table.unpack(spec) }
  for _, look in ipairs(people.looks) do
    human[BODY_FIELDS[look]] = look
    object[#object + 1] = people.body { name = look, look = look, active = false, kit = spec.kit,
      outfit = spec.outfit, controller = controller, shadow = spec.shadow,
      components = { { "SportAnimationSex", _smr = ".", _animator = "." } },
      table.unpack(spec.carries or {}) }
  end
  return object
end

return shows
