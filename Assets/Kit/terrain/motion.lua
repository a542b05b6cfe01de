-- Scenery that moves for ever. Each function takes an object, or shapes, and returns an object to put.
local s = require "Kit.shapes"

local motion = {}

local function object(thing) return thing.components and thing or s.model { thing } end

-- `track` keys the thing, which stays within `reach` metres of its place.
local function looped(thing, seconds, reach, track)
  track.path = "Moving"
  local clip = { length = seconds, loop = true, track }
  return {
    components = { { "Animator", controller = { states = { loop = clip } }, culling = "offscreen",
      reach = reach } },
    s.instance(object(thing), { name = "Moving" }) }
end

-- Turns by the angles of `turn` in so many seconds.
function motion.spin(thing, turn, seconds, reach)
  return looped(thing, seconds, reach, { rot = { { 0, { 0, 0, 0 } }, { seconds, turn } } })
end

-- Goes out by `offset` and comes back, gently.
function motion.sway(thing, offset, seconds, reach)
  local rest = { 0, 0, 0 }
  return looped(thing, seconds, reach,
    { pos = { { 0, rest }, { seconds / 2, offset }, { seconds, rest }, ease = "inOutSine" } })
end

-- Goes by `offset` at an even pace and starts again: for a row of like things, one place on.
function motion.convey(thing, offset, seconds, reach)
  return looped(thing, seconds, reach, { pos = { { 0, { 0, 0, 0 } }, { seconds, offset } } })
end

-- Shapes that stand still, with moving objects at their places: with(shapes, { place, object }, ...).
function motion.with(shapes, ...)
  local children = {}
  for i, part in ipairs { ... } do children[i] = s.instance(part[2], { pos = part[1] }) end
  return s.model { shapes, children = children }
end

return motion
