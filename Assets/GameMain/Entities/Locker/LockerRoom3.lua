-- A marble hall that fills its lot, with a whirlpool in the one bay without lockers.
local c = require "Kit.palette"
local locker_room = require "Kit.venue.locker_room"
local props = require "Kit.props"
local s = require "Kit.shapes"
local room = require("Kit.venue.layout").lockers.rooms[3]

local HEIGHT = 3.8

local whirlpool = {
  s.ring { radius = 1.45, width = 0.25, height = 0.55, sides = 14, color = c.white, top = c.gold },
  s.disc { pos = { 0, 0.42, 0 }, radius = 1.25, sides = 14, color = c.water },
  s.around(6, 0.7, s.disc { pos = { 0, 0.44, 0 }, radius = 0.16, sides = 6, color = c.ice }),
}

local function crest(length)
  local top = HEIGHT + 0.14
  return {
    s.cutout { pos = { 0, top, 0 }, depth = 0.3, color = c.purple,
      outline = { { -length / 2, 0 }, { length / 2, 0 }, { 1.6, 1.3 }, { -1.6, 1.3 } } },
    s.at({ 0, top + 0.1, 0.35 }, locker_room.emblem(c.gold, c.purple), 0, 1.3),
    s.row(2, { -length / 2 - 1, top, 0 }, { length / 2 + 1, top, 0 },
      props.flag { color = c.purple, stripe = c.gold, height = 3 }),
  }
end

return locker_room.build { grade = 3, wall = c.white, trim = c.gold,
  floor = { c.snow, c.tint(c.purple, 0.72) }, height = HEIGHT,
  s.at({ room.x, room.z0 + 0.15 }, crest(11)),
  s.at({ room.x0 + 0.15, room.z }, crest(12), 90),
  s.at({ -11.4, 19.2 }, whirlpool),
}
