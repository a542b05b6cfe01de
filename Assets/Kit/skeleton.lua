-- The one skeleton of all people, and the working out of a pose (see poses.lua) into the angles of its bones.
-- A figure stands at the origin and faces +Z, so its right is +X.
local poses = require "Kit.poses"
local vector = require "Kit.vector"

local skeleton = {}

local HIP, KNEE, ANKLE = 0.72, 0.40, 0.10
local SHOULDER, ELBOW, FIST = 1.17, 0.91, 0.66
local HIP_OUT, SHOULDER_OUT = 0.125, 0.30
local ANKLE_PLAY = 35
local SOLE = { { 0, -ANKLE, -0.09 }, { 0, -ANKLE, 0.19 } }
local ZERO = { 0, 0, 0 }

skeleton.sides = { L = -1, R = 1 }

-- As the engine reads it.
skeleton.bones = {}
-- By name: { number =, at =, parent = }. The number is what a mesh's part gives as its `bone`.
skeleton.joints = {}

local function bone(name, parent, at, scale)
  skeleton.joints[name] = { number = #skeleton.bones, at = at, parent = parent }
  table.insert(skeleton.bones, { name = name, parent = parent, at = at, scale = scale })
end

bone("hips", nil, { 0, HIP, 0 })
bone("chest", "hips", { 0, 0.82, 0 })
bone("head", "chest", { 0, 1.28, 0 })
for _, side in ipairs { "L", "R" } do
  local shoulder, hip = SHOULDER_OUT * skeleton.sides[side], HIP_OUT * skeleton.sides[side]
  bone("arm" .. side, "chest", { shoulder, SHOULDER, 0 })
  bone("forearm" .. side, "arm" .. side, { shoulder, ELBOW, 0 })
  bone("held" .. side, "forearm" .. side, { shoulder, FIST, 0 })
  bone("thigh" .. side, "hips", { hip, HIP, 0 })
  bone("shin" .. side, "thigh" .. side, { hip, KNEE, 0 })
  bone("foot" .. side, "shin" .. side, { hip, ANKLE, 0 })
end
bone("cup", "forearmR", { SHOULDER_OUT, FIST, 0 }, 0)

-- The place and rotation of a bone in the figure's space, given the angles of all.
local function follow(solved, name)
  local joint = skeleton.joints[name]
  local own = vector.rotation(solved.angles[name] or ZERO)
  if not joint.parent then return vector.add(joint.at, solved.shift), own end
  local at, rotation = follow(solved, joint.parent)
  local offset = vector.sub(joint.at, skeleton.joints[joint.parent].at)
  return vector.add(at, vector.turn(rotation, offset)), vector.compose(rotation, own)
end

local function three(numbers)
  return numbers and { numbers[1] or 0, numbers[2] or 0, numbers[3] or 0 } or ZERO
end

local function bend_limbs(pose, side, angles)
  local sign = skeleton.sides[side]
  local arm, leg = pose["arm" .. side] or {}, pose["leg" .. side] or {}
  local forward, out, bend = table.unpack(three(arm))
  angles["arm" .. side] = { -forward, -(arm[4] or 0) * sign, out * sign }
  angles["forearm" .. side] = { -bend, 0, 0 }

  forward, out, bend = table.unpack(three(leg))
  local level = math.max(-ANKLE_PLAY, math.min(ANKLE_PLAY, forward - bend - angles.hips[1]))
  angles["thigh" .. side] = { -forward, -angles.hips[2] * (pose.planted and 1 or 0), out * sign }
  angles["shin" .. side] = { bend, 0, 0 }
  angles["foot" .. side] = { leg[4] or level, 0, 0 }
end

local function lowest_point(solved)
  local lowest = math.huge
  for side in pairs(skeleton.sides) do
    local ankle, rotation = follow(solved, "foot" .. side)
    for _, point in ipairs(SOLE) do lowest = math.min(lowest, ankle[2] + vector.turn(rotation, point)[2]) end
  end
  return lowest
end

-- Bends an arm so that its fist is at the target, or as near as it gets, with the elbow out and down.
local function reach(solved, side, target)
  local upper, lower = SHOULDER - ELBOW, ELBOW - FIST
  local _, chest = follow(solved, "chest")
  local way = vector.unturn(chest, vector.sub(target, (follow(solved, "arm" .. side))))
  local span = math.max(0.08, math.min(vector.length(way), upper + lower - 1e-4))
  local along = vector.unit(way)
  local hint = { 0.7 * skeleton.sides[side], -0.6, -0.4 }
  local aside = vector.unit(vector.sub(hint, vector.scale(along, vector.dot(hint, along))))
  local spread = math.acos((upper ^ 2 + span ^ 2 - lower ^ 2) / (2 * upper * span))
  local inner = math.acos((upper ^ 2 + lower ^ 2 - span ^ 2) / (2 * upper * lower))
  local function mix(a, b) return vector.add(vector.scale(along, a), vector.scale(aside, b)) end
  local y, z = mix(-math.cos(spread), -math.sin(spread)), mix(math.sin(spread), -math.cos(spread))
  solved.angles["arm" .. side] = vector.angles { vector.cross(y, z), y, z }
  solved.angles["forearm" .. side] = { math.deg(inner) - 180, 0, 0 }
  solved.derived["arm" .. side] = true
end

local function aim(solved, side, direction)
  local _, forearm = follow(solved, "forearm" .. side)
  local wanted = vector.rotation(vector.add(vector.look(direction), { 0, 0, direction[4] or 0 }))
  local relative = {}
  for i, axis in ipairs(wanted) do relative[i] = vector.unturn(forearm, axis) end
  solved.angles["held" .. side] = vector.angles(relative)
  solved.derived["held" .. side] = true
end

local solutions = setmetatable({}, { __mode = "k" })

-- Gives the `fists` by side, and the `bones` as a clip's frame takes them. It is worked out once for each
-- table, so a pose that is used again and again belongs in a local.
function skeleton.solve(given)
  if solutions[given] then return solutions[given] end
  local pose = poses.with(given)
  local angles = { hips = three(pose.body), chest = three(pose.chest), head = three(pose.head) }
  local solved = { angles = angles, shift = ZERO, derived = {}, fists = {}, scales = { cup = pose.cup or 0 } }
  for side in pairs(skeleton.sides) do bend_limbs(pose, side, angles) end

  local sway = three(pose.shift)
  local height = pose.height and pose.height - HIP or -lowest_point(solved)
  solved.shift = { sway[1], height + (pose.lift or 0), sway[2] }

  for side in pairs(skeleton.sides) do
    if pose["reach" .. side] then reach(solved, side, pose["reach" .. side]) end
    if pose["aim" .. side] then aim(solved, side, pose["aim" .. side]) end
    solved.scales["held" .. side] = pose["held" .. side] or 1
    solved.fists[side] = follow(solved, "held" .. side)
  end
  solutions[given] = { fists = solved.fists,
    bones = { rot = angles, pos = { hips = solved.shift }, scale = solved.scales, derived = solved.derived } }
  return solutions[given]
end

return skeleton
