-- Balls and goals.

local arenas = require "Kit.sports.arenas"
local balls = require "Kit.sports.balls"
local c = require "Kit.palette"
local s = require "Kit.shapes"

-- Larger than life, so that it can be followed from afar.
local gear = { BALL_RADIUS = 0.29 }

function gear.ball(radius, color) return balls.patched(radius, color or c.white, c.black) end

function gear.game_ball(grade) return gear.ball(gear.BALL_RADIUS, grade > 1 and c.yellow or nil) end

-- Its mouth is on z = 0 and opens towards +z. size = { width, height, depth }; `net` is a colour.
function gear.goal(size, color, net)
  local x, y, back = size.width / 2, size.height, -size.depth
  local top, shoulder, heel = { x, y, 0 }, { x, y, back / 2 }, { x, 0, back }
  local function netting(...) return arenas.net { corners = { ... }, color = net } end
  return {
    s.mirror_x(s.box { pos = { x, 0 }, size = { 0.18, y, 0.18 }, color = color }),
    s.box { pos = { 0, y, 0 }, size = { size.width + 0.18, 0.18, 0.18 }, color = color },
    s.mirror_x {
      s.tube { points = { top, shoulder, heel }, radius = 0.05, sides = 3, color = color },
      netting({ x, 0, 0 }, top, shoulder, heel) },
    netting({ -x, y, 0 }, top, shoulder, { -x, y, back / 2 }),
    netting({ -x, y, back / 2 }, shoulder, heel, { -x, 0, back }),
  }
end

return gear
