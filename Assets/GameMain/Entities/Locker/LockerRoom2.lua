-- A brick pavilion, with a sun deck on the rest of its lot.
local c = require "Kit.palette"
local locker_room = require "Kit.venue.locker_room"
local props = require "Kit.props"
local s = require "Kit.shapes"
local room = require("Kit.venue.layout").lockers.rooms[2]

local HEIGHT = 3

return locker_room.build { grade = 2, wall = c.brick, trim = c.blue, floor = { c.cream, c.sand },
  height = HEIGHT,
  locker_room.wing { grade = 2, wall = c.brick, roof = c.blue, style = "hip", height = HEIGHT + 0.4,
    depth = 3.8 },
  s.at({ room.x, HEIGHT + 0.1, room.z0 + 0.2 }, locker_room.emblem(c.gold, c.red), 0, 1.2),
  s.each({ { room.x0 + 0.15, HEIGHT, room.z0 + 0.15 }, { room.x1 - 0.15, HEIGHT, room.z0 + 0.15 } },
    props.flag { color = c.gold, height = 3 }),

  s.slab { pos = { -12, 15 }, size = { 3.6, 12 }, corner = 0.5, height = 0.12, color = c.wood,
    top = c.lightWood },
  s.row(4, { -12.6, 0.12, 13.5 }, { -12.6, 0.12, 19.8 }, props.lounger(), 90),
  s.at({ -12.2, 0.12, 11 }, props.parasol { table = true }),
  s.at({ -12, 5.5 }, props.tree()),
}
