-- Every locker that the room can hold, and the sign that counts the free ones. lockers(style) takes one of
-- styles.lua. The meshes are small and shared, so all lockers together take one draw.
local c = require "Kit.palette"
local layout = require("Kit.venue.layout").lockers
local s = require "Kit.shapes"
local swing = require "Kit.venue.swing"
local ui = require "Kit.ui"

local WIDTH, HEIGHT, DEPTH, PLINTH = layout.width, 1.6, layout.banks[1].depth, 0.14
local DOOR_WIDTH, DOOR_HEIGHT = WIDTH - 0.06, HEIGHT - PLINTH - 0.08
local STANDING_ROOM = 0.7

local DOOR = swing { shut = "guizi_close_loop", open = "guizi_open_loop", seconds = 0.35, { "Door", -82 } }

-- The front of a locker is on z = 0.
local function cabinet(style, color)
  return s.model {
    s.box { pos = { 0, -DEPTH / 2 }, size = { WIDTH, HEIGHT, DEPTH }, color = style.cabinet },
    s.patch { pos = { 0, HEIGHT + 0.01, -DEPTH / 2 }, size = { DOOR_WIDTH, DEPTH - 0.08 },
      color = c.tint(color, 0.25) },
    s.panel { pos = { 0, PLINTH, 0.01 }, size = { DOOR_WIDTH - 0.04, DOOR_HEIGHT },
      color = c.shade(color, 0.7) },
    s.panel { pos = { 0, 1.15, 0.02 }, size = { DOOR_WIDTH - 0.04, 0.05 }, color = style.cabinet },
  }
end

local function door(color)
  local middle = DOOR_WIDTH / 2
  return s.model { name = "Door", pos = { -middle, PLINTH, 0.03 }, shadow = false,
    s.box { pos = { middle, 0.02 }, size = { DOOR_WIDTH, DOOR_HEIGHT, 0.04 }, color = color },
    s.row(2, { middle, 1.04, 0.05 }, { middle, 1.17, 0.05 },
      s.panel { size = { 0.26, 0.05 }, color = c.shade(color, 0.4) }),
    s.panel { pos = { middle, 0.05, -0.01 }, rot = { 0, 180, 0 },
      size = { DOOR_WIDTH - 0.1, DOOR_HEIGHT - 0.1 },
      color = c.tint(color, 0.55) },
    s.panel { pos = { DOOR_WIDTH - 0.1, 0.55, 0.05 }, size = { 0.07, 0.22 }, color = c.white },
  }
end

local place = { name = "customerPosition", pos = { 0, 0, STANDING_ROOM }, rot = { 0, 180, 0 } }

-- It faces the camera, beside the door, where it hides only a corner of the lobby.
local function counter(style)
  local spot = { layout.door.x - layout.door.width - 0.6, layout.rooms[1].z1 + 0.2 }
  local board = ui.row { name = "Board", width = 250, height = 120, gap = 10, justify = "center",
    scale = 0.0085,
    components = { { "Canvas", inWorld = true } },
    ui.icon { "locker", size = 84 }, ui.light { bind = "m_CountText", size = 84, color = c.lime } }
  board.pos = { 0, 0, -0.14 }
  return s.model { name = "Counter", pos = spot, rot = { 0, 228, 0 },
    s.cylinder { radius = 0.32, height = 0.35, sides = 8, color = style.base },
    s.cylinder { radius = 0.1, height = 2.7, sides = 6, color = c.white },
    { pos = { 0, 3, 0 }, rot = { 25, 0, 0 }, shadow = "hull",
      s.cutout { outline = s.rectangle(2.5, 1.4, 0.35), depth = 0.18, color = style.main, glow = style.glow },
      s.cutout { outline = s.rectangle(2.24, 1.14, 0.25), depth = 0.22, color = c.charcoal } },
    children = { { name = "Face", pos = { 0, 3, 0 }, rot = { 25, 0, 0 }, board } },
  }
end

return function(style)
  local looks = s.times(#style.doors, function(i)
    return { cabinet = cabinet(style, style.doors[i]).components[1], door = door(style.doors[i]) }
  end)
  local model = { components = { { "LockerGroup" } }, counter(style) }
  for number, bank in ipairs(layout.banks) do
    local look = s.cycle(looks, number)
    for index = 1, layout.perBank do
      local id = (number - 1) * layout.perBank + index
      table.insert(model, { name = "Locker" .. id, pos = { bank.x0 + (index - 0.5) * WIDTH, 0, bank.z1 },
        components = { look.cabinet, { "Animator", controller = DOOR },
          { "Locker", id = id, animator = "." } },
        look.door, place })
    end
  end
  return model
end
