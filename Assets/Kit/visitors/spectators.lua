-- The spectators in a sport's stands, as one object in the lot's space. Each costs one draw.

local people = require "Kit.people"
local visitors = require "Kit.visitors"

-- The one sport whose spectators cheer for cash.
local CHEERING = "Basketball"
local BUBBLE_HEIGHT = 3.1

local function cash_bubble()
  local bubble = visitors.bubble { name = "awardObj", height = BUBBLE_HEIGHT, icon = "gold", icon_name = "cashObj" }
  bubble.components = { { "BoxCollider", center = { 0, -0.6, 0 }, size = { 1.5, 2.8, 1.5 } } }
  return bubble
end

local function spectator(sport, seat, number)
  local spec = { name = "Spectator", pos = seat.pos, rot = { 0, seat.facing, 0 }, crowd = true, shadow = false,
    components = { { "CommonSpectator", _sportEnum = sport.number, animator = ".",
      actionType = seat.sits and "sit" or "stand" } } }
  if sport.name == CHEERING then
    spec[1] = { name = "clickEventer", cash_bubble(),
      components = { "SpectatorClickEventer", { "BoxCollider", center = { 0, 0.8, 0 }, size = { 0.7, 1.6, 0.7 } } } }
  end
  return people.anyone(sport.number * 5 + number, spec)
end

return function(sport)
  local crowd = { name = "Spectators" }
  for number, seat in ipairs(sport.seats) do crowd[number] = spectator(sport, seat, number) end
  return crowd
end
