-- What many sports have about them. Unless it says otherwise, a function returns shapes that stand on the
-- origin and face +z.

local c = require "Kit.palette"
local clips = require "Kit.clips"
local s = require "Kit.shapes"
local ui = require "Kit.ui"
local view = require "Kit.view"

local fittings = {}

-- The yaw at which a sign faces the camera.
fittings.TO_CAMERA = view.rotation[2] - 180

local UNITS_A_METRE = 50

-- An object: widgets of Kit.ui on an upright face, centred on `pos`. It costs a draw. { pos, facing }
function fittings.lettering(options)
  return { name = "Lettering", pos = options.pos, rot = { 0, (options.facing or 0) + 180, 0 },
    scale = 1 / UNITS_A_METRE,
    components = { { "RectTransform", width = 0, height = 0 }, { "Canvas", inWorld = true } },
    table.unpack(options) }
end

-- An object: an emoji, `size` metres across. { icon, size, pos, facing }
function fittings.picture(options)
  return fittings.lettering { pos = options.pos, facing = options.facing,
    ui.icon { options.icon, size = options.size * UNITS_A_METRE, anchor = "center" } }
end

-- A flat area (plan.area) at a height.
function fittings.floor(area, height, color)
  return s.patch { pos = { area.x, height, area.z }, size = { area.width, area.depth }, color = color }
end

-- An area in `count` bands of the colours in turn, one after another along "x" or "z": mown grass, planks.
function fittings.bands(area, height, count, axis, colors)
  return s.times(count, function(i)
    local offset = (i - 0.5) / count - 0.5
    local along_x = axis == "x"
    return s.patch { color = s.cycle(colors, i),
      pos = { area.x + (along_x and offset * area.width or 0), height,
        area.z + (along_x and 0 or offset * area.depth) },
      size = along_x and { area.width / count, area.depth } or { area.width, area.depth / count } }
  end)
end

-- An upright disc with its middle at the origin, `lift` before its wall.
function fittings.roundel(radius, color, lift, sides)
  return s.disc { pos = { 0, 0, lift or 0 }, rot = { 90, 0, 0 }, radius = radius, sides = sides or 12,
    color = color,
    shadow = false }
end

function fittings.water_dispenser()
  return { shadow = "hull",
    s.box { size = { 0.55, 1, 0.5 }, color = c.white },
    s.panel { pos = { 0, 0.5, 0.265 }, size = { 0.36, 0.34 }, color = c.navy },
    s.lathe { profile = { { 0.1, 1 }, { 0.25, 1.12 }, { 0.25, 1.55 }, { 0, 1.62 } }, sides = 6,
      color = c.water,
      fade = c.ice },
  }
end

-- A golden cup on a plinth, 2.4 m tall. { color }: the plinth's.
function fittings.trophy(options)
  return { shadow = "hull",
    s.box { size = { 1.1, 0.8, 1.1 }, taper = 0.8, color = options and options.color or c.navy,
      top = c.white },
    { color = c.gold,
      s.lathe { sides = 8, fade = c.yellow, top = c.orange,
        profile = { { 0.36, 0.8 }, { 0.1, 1.05 }, { 0.1, 1.35 }, { 0.5, 1.75 }, { 0.6, 2.4 } } },
      s.mirror_x(s.tube { radius = 0.06, sides = 3,
        points = { { 0.55, 2.25, 0 }, { 0.92, 2.2, 0 }, { 0.85, 1.85, 0 }, { 0.42, 1.68, 0 } } }) },
  }
end

-- An object, hidden at first: the model bobs for as long as it is shown.
function fittings.bobbing(name, pos, model)
  local bob = { length = 1.1, loop = true,
    { path = "Model", pos = { { 0, { 0, 0, 0 } }, { 0.55, { 0, 0.45, 0 } }, { 1.1, { 0, 0, 0 } },
      ease = "smooth" } } }
  return { name = name, pos = pos, active = false,
    components = { { "Animator", controller = clips.only(bob) } },
    s.model { name = "Model", shadow = false, glow = true, model } }
end

-- An object named "Plus": a pin of this radius that says that something can be bought here.
function fittings.plus(pos, radius)
  local function bar(width, height)
    return s.patch { pos = { 0, 0.06, 0 }, size = { width, height }, color = c.white }
  end
  local pin = { rot = { view.rotation[1], 0, 0 }, scale = radius, pos = { 0, radius * 1.4, 0 },
    s.polygon { outline = { { -0.6, 0.7 }, { 0.6, 0.7 }, { 0, 1.6 } }, color = c.white },
    s.disc { radius = 1, sides = 20, color = c.white },
    s.disc { pos = { 0, 0.03, 0 }, radius = 0.84, sides = 20, color = c.green },
    bar(1.05, 0.3), bar(0.3, 1.05),
  }
  return fittings.bobbing("Plus", pos, s.at({ 0, 0 }, pin, fittings.TO_CAMERA))
end

return fittings
