-- Swimming: a pool sunk in a terrace, with six lanes and a bay for two springboards. Everyone starts from the
-- deck behind the fence, away from the camera.

local c = require "Kit.palette"
local plan = require "Kit.plan"
local sports = require "Kit.sports"

local DECK = 0.55

local pool = {
  deckHeight = DECK,
  -- Below the deck.
  surface = -0.12,
  basin = plan.area(-6, 4.6, -7.6, 8.2),
  lanePitch = 1.7,
  -- How far from the water a swimmer and a diver change.
  laneRunUp = 1.1, boardRunUp = 3.2,
  blockHeight = 0.36,
  -- `dive` names the clip of both the diver and the board.
  boards = {
    { id = 1, z = -3.7, height = 0.8, dive = "dive", somersaults = 1 },
    { id = 4, z = -6.3, height = 2, dive = "highDive", somersaults = 2 },
  },
  lanes = {},
}
local basin = pool.basin

local deck = plan.area(basin.x1 + 0.7, 10.4, -9.6, 8.6)
deck.height = DECK

local places, obstacles = {}, {}
for _, board in ipairs(pool.boards) do
  places[board.id] = { at = { basin.x1 + pool.boardRunUp, DECK, board.z }, facing = -90 }
  table.insert(obstacles, plan.area(basin.x1, basin.x1 + pool.boardRunUp - 0.6, board.z - 0.5, board.z + 0.5))
end
for lane, id in ipairs { 2, 3, 5, 6, 7, 8 } do
  local z = basin.z1 - (6.5 - lane) * pool.lanePitch
  pool.lanes[lane] = { id = id, z = z }
  places[id] = { at = { basin.x1 + pool.laneRunUp, DECK, z }, facing = -90 }
end

local function costume(color, cap) return { bottom = color, hat = cap, legs = "none", shoes = "bare" } end

return sports.declare {
  name = "Swimming", icon = "🏊", color = c.blue, pool = pool,
  doors = { enter = -0.4, exit = -5 },
  places = places,
  walkable = { deck },
  obstacles = obstacles,
  water = { at = { 8.8, DECK, -9.3 }, facing = 0 },
  stands = { { at = { -0.7, DECK, -8.9 }, width = 9.2, rows = 2, spectators = 4 } },
  outfits = {
    swimming = { costume(c.red, c.yellow), costume(c.navy, c.white), costume(c.orange, c.red),
      costume(c.purple, c.pink) },
    diving = { costume(c.black, c.red), costume(c.pink, c.white), costume(c.green, c.yellow),
      costume(c.gold, c.orange) },
  },
}
