-- A timber clubhouse, with a garden on the rest of its lot.
local c = require "Kit.palette"
local locker_room = require "Kit.venue.locker_room"
local props = require "Kit.props"
local s = require "Kit.shapes"
local room = require("Kit.venue.layout").lockers.rooms[1]

local HEIGHT = 2.7

local function washing_line(length)
  local post = s.box { size = { 0.1, 2.1, 0.1 }, color = c.white }
  return {
    s.mirror_x(s.at({ length / 2, 0 }, post)),
    s.box { pos = { 0, 2, 0 }, size = { length, 0.03, 0.03 }, color = c.white },
    s.row(4, { 0.7 - length / 2, 1.25, 0 }, { length / 2 - 0.7, 1.25, 0 },
      function(i) return { scale = 0.62, locker_room.shirt(c.festive[i]) } end),
  }
end

return locker_room.build { grade = 1, wall = c.cream, trim = c.teal, floor = { c.white, c.tint(c.sky, 0.55) },
  height = HEIGHT,
  locker_room.wing { grade = 1, wall = c.cream, roof = c.coral, style = "gable", height = HEIGHT + 0.2,
    depth = 3.2 },
  s.at({ room.x, HEIGHT + 0.1, room.z0 + 0.2 }, locker_room.emblem(c.teal, c.blue)),

  s.at({ -11.8, 18.6 }, washing_line(5), 90),
  s.at({ -11.6, 13.5 }, props.tree { color = c.blossom }),
  s.at({ -9.5, 6.5 }, props.tree()),
  s.at({ -12.3, 9 }, props.bush { flowers = c.gold }),
  s.at({ -4.5, 6 }, props.picnic_table(), 20),
  s.at({ 0.6, 5.2 }, props.round_tree { fruit = c.red }),
  s.at({ 1.2, 8.6 }, props.flower_bed { size = { 2.6, 2 } }),
  s.scatter(9, { -13, 4 }, { -1, 10 }, props.flowers(), 1.6),
}
