-- What the special visitors share. Each is described in Kit/visitors/ as people.body() takes it, and stands a
-- little taller than the public, so that it is found at a glance.

local c = require "Kit.palette"
local clips = require "Kit.clips"
local effects = require "Kit.effects"
local people = require "Kit.people"
local poses = require "Kit.poses"
local s = require "Kit.shapes"
local ui = require "Kit.ui"
local view = require "Kit.view"

local visitors = {}

-- A rounded lump, for a beard, a bobble or a sack.
function visitors.lump(radius, pos, color, sides)
  return s.sphere { radius = radius, pos = pos, color = color, sides = sides or 5, rings = 3, smooth = true }
end

-- A flat shape of { x, y } corners, `z` before the bone: a tie, a buckle, a lens.
function visitors.applique(color, z, corners)
  local points = {}
  for i, corner in ipairs(corners) do points[i] = { corner[1], corner[2], corner[3] or z } end
  return s.sheet { color = color, points = points }
end

-- Far larger than the person, who is small and on the move.
function visitors.tap_target(class, name)
  return { name = name or "clickEventer",
    components = { class, { "BoxCollider", center = { 0, 1.4, 0 }, size = { 1.8, 2.8, 1.8 } } } }
end

-- The burst with which a visitor who has just been won appears.
function visitors.gift_effect(colors)
  return { name = "Pfb_eff_addItems", active = false,
    effects.ring { pos = { 0, 1, 0 } }, effects.stars { pos = { 0, 1.6, 0 }, burst = 14 },
    effects.confetti { pos = { 0, 1, 0 }, burst = 40, speed = { 5, 9 }, colors = colors } }
end

-- A disc of light on the ground, with ripples.
function visitors.spotlight(name)
  return { name = name, active = false,
    s.model { shadow = false, glow = true,
      s.disc { pos = { 0, 0.05, 0 }, radius = 1.05, sides = 20, color = c.alpha(c.yellow, 0.55) },
      s.arc { pos = { 0, 0.06, 0 }, radius = 1.1, width = 0.14, sides = 20, color = c.gold } },
    effects.glitter { pos = { 0, 1.4, 0 }, area = { 1.8, 2.2, 1.8 }, rate = 14 } }
end

local BUBBLE = ui.sprites.round { color = c.white, outline = 5, outlineColor = c.orange, shadow = 6 }
local TAIL = { points = { { -50, 40 }, { 50, 40 }, { 0, -45 } }, ink = { color = c.orange } }

-- An icon in a bubble that bobs `height` metres up. { name, height, icon, icon_name }
function visitors.bubble(keys)
  return view.billboard { name = keys.name, height = keys.height, active = false, over_scene = true,
    ui.stack { anchor = "center", size = 76, motion = "bob",
      ui.icon { sprite = TAIL, size = 26, anchor = "center", offset = { 0, -43 } },
      ui.stack { size = 76, look = BUBBLE, ui.icon { keys.icon, name = keys.icon_name, size = 52 } } } }
end

-- The entity of a walking visitor. `more` lists its other objects, and may have `components`.
function visitors.entity(person, more)
  more = more or {}
  return {
    components = { "NavMeshAgent", { "Customer", animators = { "Body" } }, table.unpack(more.components or {}) },
    people.body(person), table.unpack(more) }
end

-- The everyday walk, with a pose laid over it: for a hand that carries something.
function visitors.walk(carrying)
  local steps = clips.both_sides(poses.gaits.walk)
  for i, step in ipairs(steps) do steps[i] = poses.with(step, carrying) end
  return clips.cycle(clips.walk.length, steps)
end

local FROM_THE_FRONT = { 8, 192, 0 }

-- For a form: the objects listed, alive and before rays. { height, width, zoom, color (of the rays) }
function visitors.scene(keys)
  return ui.stack { height = keys.height,
    ui.rays { size = keys.height * 1.2, color = keys.color },
    ui.stack { width = keys.width or keys.height, height = keys.height,
      components = { { "ModelView", model = "Model", angles = FROM_THE_FRONT, zoom = keys.zoom } },
      { name = "Model", layer = view.unseenLayer, table.unpack(keys) } },
  }
end

-- The same of one visitor, as an object named "animator". { size, color }
function visitors.portrait(person, keys)
  local body = people.body { name = "animator", shadow = false, look = person.look, kit = person.kit,
    outfit = person.outfit, controller = person.controller }
  return visitors.scene { height = keys.size, color = keys.color, zoom = 1.9, body }
end

return visitors
