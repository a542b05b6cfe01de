-- What stands in a gap of the rink's boards: a mat between two posts, or a bar until the place is bought. The
-- game puts each there unturned, so it looks the same from the ice and from outside.

local c = require "Kit.palette"
local s = require "Kit.shapes"

local HALF = require("GameMain.Sports.Skate.sport").rink.gateWidth / 2

local function gate(mat, post)
  return s.model { components = { "SkateSportEquipment" },
    s.patch { pos = { 0, 0.07, 0 }, size = { 2 * HALF, 1.1 }, color = mat, shadow = false },
    s.mirror_x(s.at({ HALF + 0.08, 0 }, post)) }
end

local gates = {}

function gates.wooden()
  return gate(c.slate, s.box { size = { 0.2, 1, 0.2 }, color = c.darkWood, top = c.snow })
end

function gates.lit()
  return gate(c.red, { s.box { size = { 0.22, 1, 0.3 }, color = c.gold },
    s.sphere { pos = { 0, 1.15, 0 }, radius = 0.19, sides = 4, rings = 2, color = c.lamplight,
      glow = true } })
end

function gates.empty()
  return s.model { s.mirror_x(s.box { pos = { HALF, 0 }, size = { 0.12, 0.75, 0.12 }, color = c.gray }),
    s.row(4, { -HALF * 0.75, 0.45, 0 }, { HALF * 0.75, 0.45, 0 }, function(i)
      return s.box { size = { HALF / 2, 0.2, 0.08 }, color = s.cycle({ c.red, c.white }, i) }
    end) }
end

return gates
