-- The shapes of a person: body, hair styles and things to wear. What is worn on a bone is described from that
-- bone's joint, and takes its colour from a slot of the outfit (see people.lua) or has a `color` of its own.
local skeleton = require "Kit.skeleton"

local figure = {}

figure.slots = { "skin", "hair", "top", "sleeve", "forearm", "hand", "bottom", "thigh", "shin", "shoes",
  "trim",
  "hat", "gear" }
-- By name, for a shape's `slot`.
local slot = {}
for number, name in ipairs(figure.slots) do slot[name] = number end
figure.slot = slot

local INK, LIPS = "#2b2233", "#8f2f38"
local FACE = 0.247 -- Just before the flat of the face.
-- The camera looks down on people; a raised chin shows it their faces.
local CHIN_UP = { -9, 0, 0 }
local HEAD_SCALE = { 1.1, 1, 1 }

-- A round part from its { radius, y } profile, bottom first. An end that the next part always covers (the
-- waist in the pelvis, the wrist in the fist, the ankle in the shoe) is left `open`, without its disc.
local function round(sides, part)
  local profile = { table.unpack(part) }
  local shape = { shape = "lathe", sides = sides, profile = profile, smooth = true }
  for key, value in pairs(part) do
    if type(key) == "string" then shape[key] = value end
  end
  return shape
end

local function blob(radius, pos, sides, rings)
  return { shape = "sphere", radius = radius, pos = pos, sides = sides or 6, rings = rings or 3,
    smooth = true }
end

-- An upright rectangle that faces along Z.
local function patch(x, y, z, width, height)
  local w, h = width / 2, height / 2
  return { shape = "sheet",
    points = { { x - w, y - h, z }, { x + w, y - h, z }, { x + w, y + h, z }, { x - w, y + h, z } } }
end

-- What lies on the head, tipped back to leave the face clear.
local function on_crown(shapes, tip)
  return { pos = { 0, 0.275, -0.012 }, rot = { -(tip or 20), 0, 0 }, scale = HEAD_SCALE, shapes }
end

local head = {
  round(8, { { 0.15, -0.01 }, { 0.262, 0.08 }, { 0.262, 0.32 }, { 0.17, 0.47 }, slot = slot.skin,
    scale = HEAD_SCALE }),
  { color = INK, patch(-0.078, 0.25, FACE, 0.058, 0.11), patch(0.078, 0.25, FACE, 0.058, 0.11) },
  { shape = "sheet", color = LIPS,
    points = { { -0.06, 0.155, FACE }, { 0, 0.1, FACE }, { 0.06, 0.155, FACE } } },
}

local scalp = on_crown(round(8, { { 0.3, 0 }, { 0.29, 0.12 }, { 0.18, 0.24 }, { 0, 0.275 } }))

-- Hair that hangs round the back of the head, down to this height.
local function curtain(low, flare)
  return round(4, { { flare, low }, { 0.295, 0.34 }, from = 68, to = 292, scale = HEAD_SCALE,
    pos = { 0, 0, -0.02 } })
end

-- Locks over the brow, parted to one side.
local function lock(from, to, tip) return { shape = "sheet", points = { from, to, tip } } end
local fringe = {
  lock({ -0.235, 0.37, 0.18 }, { -0.1, 0.4, 0.268 }, { -0.24, 0.22, 0.175 }),
  lock({ -0.12, 0.4, 0.265 }, { 0.125, 0.4, 0.265 }, { 0.13, 0.305, 0.26 }),
  lock({ 0.125, 0.4, 0.265 }, { 0.29, 0.35, 0.12 }, { 0.27, 0.21, 0.145 }),
}
local parted = { scalp, fringe }

-- `top` gives way to a hat; `back` shows under one.
figure.hair = {
  bald = {},
  short = { top = parted },
  quiff = { top = { scalp, blob({ 0.21, 0.11, 0.14 }, { 0.05, 0.46, 0.19 }) } },
  curls = { top = blob({ 0.37, 0.27, 0.33 }, { 0, 0.44, -0.09 }, 8, 4) },
  bob = { top = parted, back = curtain(0.06, 0.33) },
  long = { top = parted, back = curtain(-0.12, 0.3) },
  ponytail = { top = parted,
    back = { rot = { 20, 0, 0 }, pos = { 0, 0.29, -0.39 }, blob({ 0.15, 0.29, 0.14 }, nil, 5) } },
  bun = { top = { scalp, blob(0.15, { 0, 0.6, -0.15 }) } },
  puffs = { top = scalp,
    back = { blob(0.16, { -0.32, 0.43, -0.12 }, 5), blob(0.16, { 0.32, 0.43, -0.12 }, 5) } },
}

local function crown(height) return round(8, { { 0.305, 0 }, { 0.28, height * 0.55 }, { 0.15, height } }) end

-- For a person's `hat`.
figure.hats = {
  cap = { on_crown({ slot = slot.hat, crown(0.26),
    { shape = "box", size = { 0.32, 0.035, 0.2 }, pos = { 0, 0, 0.34 }, rot = { 10, 0, 0 },
      slot = slot.trim } }) },
  beanie = { slot = slot.hat, on_crown(crown(0.3)),
    { slot = slot.trim, blob(0.09, { 0, 0.61, -0.16 }, 4, 2) } },
  swim_cap = { slot = slot.hat, scalp },
  helmet = { slot = slot.hat, scalp, curtain(0.08, 0.3) },
  sun_hat = on_crown(round(8, { { 0.44, 0.02 }, { 0.28, 0.08 }, { 0.22, 0.28 }, slot = slot.hat }), 26),
}

-- For a person's `gear`, each on the bone in its comment.
figure.gear = {
  -- head
  headband = on_crown(round(8, { { 0.32, 0 }, { 0.312, 0.08 }, slot = slot.trim })),
  sunglasses = { shape = "box", size = { 0.34, 0.11, 0.09 }, pos = { 0, 0.195, 0.22 }, color = INK },
  beard = { slot = slot.hair, blob({ 0.22, 0.15, 0.15 }, { 0, 0.04, 0.16 }) },
  -- chest
  backpack = { shape = "box", size = { 0.34, 0.36, 0.17 }, pos = { 0, 0.02, -0.23 }, taper = 0.8,
    slot = slot.gear },
}

local cup = round(5,
  { { 0.055, -0.06 }, { 0.08, 0.14 }, color = "#ff5a4e", top = "#ffffff", rot = { 90, 0, 0 },
  pos = { -0.04, -0.05, 0 } })

local function torso(build)
  local waist, chest = build.waist, build.chest
  local front = (waist + chest) / 2 * 0.924 * build.depth + 0.004
  local lean = math.deg(math.atan((chest - waist) * 0.924 * build.depth, 0.36))
  local badge = { pos = { 0, 0.13, front }, rot = { lean, 0, 0 }, patch(0, 0.04, 0, 0.15, 0.15) }
  return {
    round(8, { { waist, -0.05 }, { chest, 0.31 }, { chest * 0.62, 0.46 }, slot = slot.top,
      scale = { 1, 1, build.depth }, open = "bottom" }),
    { slot = slot.trim, badge, { rot = { 0, 180, 0 }, badge } },
  }
end

local function pelvis(build, skirt)
  local hem = skirt and { build.waist + 0.11, -0.2 } or { math.max(build.waist, 0.25) + 0.015, -0.11 }
  return round(8, { hem, { build.waist - 0.015, 0.12 }, slot = slot.bottom,
    scale = { 1, 1, skirt and 0.9 or build.depth }, open = "top" })
end

local function limbs(build)
  local arm, leg = build.arm, build.leg
  return {
    arm = round(5, { { arm * 0.9, -0.27 }, { arm * 1.1, 0.02 }, { 0, 0.085 }, slot = slot.sleeve }),
    forearm = {
      round(5, { { arm * 0.72, -0.2 }, { arm * 0.84, 0.03 }, slot = slot.forearm, open = "bottom" }),
      { slot = slot.hand, blob(build.fist, { 0, -0.25, 0 }, 5) },
    },
    thigh = round(5, { { leg, -0.34 }, { leg * 0.9, 0.02 }, slot = slot.thigh, open = "top" }),
    shin = round(5, { { leg * 0.7, -0.3 }, { leg * 0.86, 0.04 }, slot = slot.shin, open = "bottom" }),
    foot = { shape = "box", size = { 0.18, 0.13, 0.3 }, pos = { 0, -0.1, 0.045 }, taper = { 0.8, 0.72 },
      slot = slot.shoes },
  }
end

-- The radii of the parts, and how deep the trunk is against its width.
figure.builds = {
  man = { chest = 0.275, waist = 0.245, depth = 0.72, arm = 0.092, fist = 0.092, leg = 0.118 },
  woman = { chest = 0.255, waist = 0.215, depth = 0.74, arm = 0.08, fist = 0.084, leg = 0.108 },
  strong = { chest = 0.35, waist = 0.22, depth = 0.68, arm = 0.135, fist = 0.11, leg = 0.135 },
  stout = { chest = 0.29, waist = 0.37, depth = 0.95, arm = 0.105, fist = 0.1, leg = 0.135 },
}

local function lookup(list, kind, choice)
  if type(choice) ~= "string" then return choice end
  return list[choice] or error(("there is no %s '%s'"):format(kind, choice))
end

-- One skinned mesh from { build =, hair =, hat =, skirt =, gear = { <bone> = shapes } }. The first three are
-- names from the lists above, or tables like those.
function figure.mesh(spec)
  local build, hair = lookup(figure.builds, "build", spec.build), lookup(figure.hair, "hair style", spec.hair)
  local hat = lookup(figure.hats, "hat", spec.hat)
  local mesh = { bottom = true }
  local function add(bone, shapes)
    local joint = lookup(skeleton.joints, "bone", bone)
    if shapes then mesh[#mesh + 1] = { bone = joint.number, pos = joint.at, shapes } end
  end

  add("hips", pelvis(build, spec.skirt))
  add("chest", torso(build))
  add("head", { rot = CHIN_UP, head, hat or false,
    { slot = slot.hair, not hat and hair.top or false, hair.back or false } })
  add("cup", not (spec.gear and spec.gear.heldR) and cup)
  local parts = limbs(build)
  for _, side in ipairs { "L", "R" } do
    for _, name in ipairs { "arm", "forearm", "thigh", "shin", "foot" } do add(name .. side, parts[name]) end
  end
  for name in pairs(spec.gear or {}) do lookup(skeleton.joints, "bone", name) end
  for _, bone in ipairs(skeleton.bones) do
    local shapes = spec.gear and spec.gear[bone.name]
    add(bone.name, shapes and { rot = bone.name == "head" and CHIN_UP or nil, shapes })
  end
  return mesh
end

return figure
