-- The floor with its lines, and the hoops.

local c = require "Kit.palette"
local fittings = require "Kit.sports.fittings"
local s = require "Kit.shapes"
local sport = require "GameMain.Sports.Basketball.sport"

local court = sport.court
local parts = {}

local LINE = 0.12
local KEY_LENGTH, KEY_WIDTH, ARC = 4.8, 3.6, 5.3

local function at_height(y, shapes) return { pos = { 0, y, 0 }, shapes } end

-- `boards` are its colours in turn; `around`, `key`, `zone` (inside the arc) and `middle` paint its parts.
function parts.floor(look)
  local baseline = court.width / 2
  local half = { color = look.lines or c.white,
    look.zone and at_height(0.025, {
      s.disc { pos = { court.reach - 1, 0 }, radius = ARC, from = 180, to = 360, sides = 12,
        color = look.zone },
      s.patch { pos = { (baseline + court.reach - 1) / 2, 0 }, size = { baseline - court.reach + 1, 2 * ARC },
        color = look.zone } }) or false,
    look.key and s.patch { pos = { baseline - KEY_LENGTH / 2, 0.037, 0 }, size = { KEY_LENGTH, KEY_WIDTH },
      color = look.key } or false,
    at_height(0.05, {
      s.frame { pos = { baseline - KEY_LENGTH / 2, 0 }, size = { KEY_LENGTH, KEY_WIDTH }, width = LINE },
      s.arc { pos = { baseline - KEY_LENGTH, 0 }, radius = KEY_WIDTH / 2 - 0.4, width = LINE, from = 180,
        to = 360, sides = 8 },
      s.arc { pos = { court.reach - 1, 0 }, radius = ARC, width = LINE, from = 180, to = 360, sides = 12 },
      s.mirror_z(s.polyline { points = { { court.reach - 1, ARC }, { baseline, ARC } }, width = LINE }) }),
  }
  return { shadow = false,
    fittings.floor(sport.inside, -0.01, look.verge),
    s.patch { pos = { court.x + 0.55, 0, court.z - 0.3 }, size = { court.width + 3.7, court.depth + 2.6 },
      color = look.around },
    fittings.bands(court, 0.012, #look.boards > 1 and 20 or 1, "z", look.boards),
    s.at(court.center, { color = look.lines or c.white, s.mirror_x(half),
      look.middle and s.disc { pos = { 0, 0.062, 0 }, radius = 1.5, sides = 16,
        color = look.middle } or false,
      look.star and s.polygon { pos = { 0, 0.074, 0 }, outline = s.star(10, 1.25, 0.52),
        color = look.star } or false,
      at_height(0.05, {
        s.frame { size = { court.width, court.depth }, width = LINE },
        s.patch { size = { LINE, court.depth } },
        s.arc { radius = 1.6, width = LINE, sides = 16 } }) }),
  }
end

-- A hoop over the origin that faces +z. `post`, `board` and `trim` are colours; with `pad`, it stands on a
-- padded base.
function parts.hoop(look)
  local rim, behind = court.rimHeight, court.width / 2 + 0.5 - court.reach
  local function outline(width, height, y)
    return s.at({ 0, y + height / 2, -0.5 }, s.mirror_z(s.frame { pos = { 0, 0, 0.06 }, rot = { 90, 0, 0 },
      size = { width, height }, width = 0.1, color = look.trim, shadow = false }))
  end
  return {
    s.tube { radius = look.pad and 0.16 or 0.1, sides = 5, color = look.post,
      points = { { 0, 0, -behind }, { 0, rim - 0.5, -behind }, { 0, rim + 0.3, -behind + 0.5 },
        { 0, rim + 0.4, -0.55 } } },
    look.pad and s.box { pos = { 0, -behind }, size = { 0.9, 1.3, 0.9 }, bevel = 0.12,
      color = look.pad } or false,
    s.box { pos = { 0, rim - 0.2, -0.5 }, size = { 2, 1.3, 0.08 }, color = look.board },
    outline(1.95, 1.25, rim - 0.18), outline(0.75, 0.55, rim + 0.02),
    s.torus { pos = { 0, rim, 0 }, radius = 0.4, tubeRadius = 0.05, sides = 8, tubeSides = 3, color = c.red },
    s.around(6, 0, s.sheet { color = c.white, shadow = false, points = {
      { -0.19, rim, 0.33 }, { 0.19, rim, 0.33 }, { 0, rim - 0.6, 0.2 } } }),
  }
end

function parts.hoops(look)
  return s.at(court.center, s.mirror_x(s.at({ -court.reach, 0 }, parts.hoop(look), 90)))
end

return parts
