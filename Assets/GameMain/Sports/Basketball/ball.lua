-- The ball, whose two colours the stage chooses.

local c = require "Kit.palette"
local s = require "Kit.shapes"
local sport = require "GameMain.Sports.Basketball.sport"

local ball = { radius = 0.3 }

local LEATHER, SEAMS = 1, 2

-- Round the origin. `leather` and `seams` are { color = } or { slot = }.
function ball.shapes(radius, leather, seams, sides)
  sides = sides or 8
  local seam = s.ring { radius = radius * 1.02, width = radius * 0.3, height = radius * 0.13, center = true,
    sides = sides, color = seams.color, slot = seams.slot, shadow = false }
  return {
    s.sphere { radius = radius, sides = sides, rings = sides * 3 // 4, smooth = true, color = leather.color,
      slot = leather.slot },
    seam, { rot = { 90, 0, 0 }, seam },
  }
end

-- Unshaded, or it would be lost among the players' heads.
ball.model = { glow = true, ball.shapes(ball.radius, { slot = LEATHER }, { slot = SEAMS }) }
ball.materials = { { palette = { c.orange, c.darkWood } },
  { palette = { c.mix(c.orange, c.red, 0.4), c.white } } }

function ball.skin(number) return sport:skin(ball.materials[number]) end

return ball
