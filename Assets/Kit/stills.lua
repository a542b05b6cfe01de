-- Things that hold still, for statues and for the pictures on forms.

local figure = require "Kit.figure"
local people = require "Kit.people"
local s = require "Kit.shapes"
local skeleton = require "Kit.skeleton"
local vector = require "Kit.vector"

local stills = {}

-- A copy of a skinned mesh's shapes, with colours in place of slots.
local function painted(shape, palette)
  local copy = {}
  for key, value in pairs(shape) do copy[key] = value end
  if not shape.shape or type(shape[1]) == "table" then
    for i, part in ipairs(shape) do copy[i] = part and painted(part, palette) end
  end
  copy.color, copy.slot = shape.slot and palette[shape.slot] or shape.color, nil
  return copy
end

-- A person in a pose, as plain shapes: { look =, kit =, outfit =, pose = }, as people.body() takes them, and
-- `leave_out`, the names of bones whose parts are not wanted.
function stills.person(spec)
  local solved, palette = skeleton.solve(spec.pose).bones, people.material(spec.look, spec.outfit).palette
  local groups, by_number = {}, {}
  for number, bone in ipairs(skeleton.bones) do
    local parent = groups[bone.parent]
    local from = parent and skeleton.joints[bone.parent].at or vector.scale(solved.pos.hips, -1)
    local group = { pos = vector.sub(bone.at, from), rot = solved.rot[bone.name] }
    groups[bone.name], by_number[number - 1] = group, group
    if parent and solved.scale[bone.name] ~= 0 then table.insert(parent, group) end
  end
  local left_out = {}
  for _, name in ipairs(spec.leave_out or {}) do left_out[skeleton.joints[name].number] = true end
  for _, part in ipairs(people.mesh(spec.look, spec.kit or {})) do
    if not left_out[part.bone] then table.insert(by_number[part.bone], painted(part[1], palette)) end
  end
  return { bottom = true, groups.hips }
end

local BELOW_THE_WAIST = { "hips", "thighL", "shinL", "footL", "thighR", "shinR", "footR" }

-- The same from the waist up, for a portrait.
function stills.bust(spec)
  local copy = { leave_out = BELOW_THE_WAIST }
  for key, value in pairs(spec) do copy[key] = value end
  return stills.person(copy)
end

-- An outfit that is one colour all over, and another for hair, shoes and trim.
function stills.cast_in(color, accent)
  local outfit = { sleeves = "long", legs = "long" }
  for _, slot in ipairs(figure.slots) do outfit[slot] = color end
  outfit.hair, outfit.shoes, outfit.trim = accent, accent, accent
  return outfit
end

-- A sprite of shapes that face +z, seen from the front with the sun on it, `pitch` degrees from above. Their
-- +x is on the left. A picture fits its shapes; with `frame` = { centre, width } it shows that square
-- instead.
function stills.picture(shapes, pitch, frame)
  local half = frame and frame[2] / 2
  local unseen = frame and s.sheet { pos = frame[1], rot = { -pitch, 0, 0 }, color = "#ffffff00",
    points = { { -half, -half, 0 }, { half, -half, 0 }, { half, half, 0 }, { -half, half, 0 } } }
  return { model = s.model { { rot = { 0, 80, 0 }, shadow = false, bottom = true, shapes, unseen or false } },
    angles = { pitch, 260, 0 } }
end

return stills
