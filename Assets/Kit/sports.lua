-- A sport is declared once, and its scene object, buildings and players are all made from that declaration.
-- docs/content.md shows the whole; GameMain/Sports/Arrow and Basketball are one of each kind.
--
-- Every place is in the lot's own space: the middle of its area in Kit.plan is the origin, and the axes are
-- the world's. Along the side that opens on the avenue runs the apron, where the queue stands. Behind it, at
-- x = sport.front, is a fence with two doors. Nothing here may depend on the stage.
--
--   name        as in SportEnum; `group = true` for a sport played in groups
--   icon, color an emoji for its signs, and the colour of their frames
--   doors       { enter = z, exit = z }. The queue runs from the way in along the apron, away from the way
--               out, and needs 0.65 m for each place and 4 m more. A lot may be overhung by a metre or so.
--   places      { { at =, facing = degrees, exit = a place (duels), fields = { of its component } }, ... }
--   walkable    areas (plan.area) behind the fence, reaching both doors; an area may have a `height`
--   obstacles   areas, or open lines { { x, z }, { x, z }, ... }
--   water       { at =, facing = }: the dispenser; whoever drinks stands 0.9 m before it
--   stands      { { at = the middle of the front edge, facing =, width =, rows =, spectators = how many } }
--   standing    { { at =, facing = }, ... }: spectators on their feet
--   countdown   where a group sport's sign floats
--   rests       places where a famous athlete strolls
--   outfits     { <kind of kit> = { outfit, ... } } for the Materials, as Kit.people takes them
--   scene       { tag =, fields = { more of the sport's component }, more objects... }
--
-- The sport then also has `lot`, `apron` and `inside` (areas), `front`, `queue` and `seats`; see layout.lua.
-- Its methods are in scene.lua, buildings.lua, building_site.lua and players.lua.

local layout = require "Kit.sports.layout"

local Sport = { scene_object = require "Kit.sports.scene", empty_lot = require "Kit.sports.building_site" }
Sport.__index = Sport
for _, methods in ipairs { require "Kit.sports.buildings", (require "Kit.sports.players") } do
  for name, method in pairs(methods) do Sport[name] = method end
end

local sports = { fittings = require "Kit.sports.fittings" }

function sports.declare(sport) return setmetatable(layout.complete(sport), Sport) end

return sports
