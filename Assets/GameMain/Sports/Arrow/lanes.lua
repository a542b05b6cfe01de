-- At a lane stand its mat, its target and the board that counts the arrows; or a bare easel, until it
-- is bought. The game puts each where the archer stands, unturned.

local c = require "Kit.palette"
local fittings = require "Kit.sports.fittings"
local gear = require "GameMain.Sports.Arrow.gear"
local s = require "Kit.shapes"
local ui = require "Kit.ui"

local range = require("GameMain.Sports.Arrow.sport").range

local BUTT = { range.targetLine - range.shootingLine, -range.deckHeight, 0 }
local BOARD_HEIGHT, BOARD_BEHIND = 2.65, -0.35

local function mat(color)
  return { shadow = false,
    s.patch { pos = { 0, 0.03, 0 }, size = { 1.5, 1.4 }, corner = 0.2, color = c.white },
    s.patch { pos = { 0, 0.045, 0 }, size = { 1.3, 1.2 }, color = color } }
end

-- The shapes at the far end face the archer along their +z.
local function lane(name, color, target)
  local board = s.box { pos = { 0, BOARD_HEIGHT - 0.38, BOARD_BEHIND - 0.06 }, size = { 1.15, 0.76, 0.12 },
    color = color, s.panel { pos = { 0, 0.07, 0.075 }, size = { 1, 0.62 }, color = c.black } }
  return s.model { name = name, mat(color),
    { pos = BUTT, rot = { 0, 90, 0 }, ground = 0, shadow = "hull", target, board } }
end

local function score()
  return { pos = BUTT, rot = { 0, 90, 0 },
    fittings.lettering { pos = { 0, BOARD_HEIGHT, BOARD_BEHIND + 0.04 },
      ui.number { bind = "m_Score", text = "00", color = c.yellow, anchor = "center", width = 60,
        height = 44 } } }
end

local function easel(color)
  return s.mirror_x(s.tube { points = { { 0.65, 0, 0 }, { 0.35, 2.3, -0.42 }, { 0.5, 0, -1 } }, radius = 0.08,
    sides = 3,
    color = color })
end

local function centred(shapes) return s.at({ 0, range.targetHeight, 0 }, shapes) end

local lanes = {}

function lanes.straw()
  return { components = { "ArrowSportEquipment" },
    lane("Model", c.darkWood, { easel(c.wood), centred(gear.boss(0.78, c.gold)) }), score() }
end

function lanes.tournament()
  local square = { s.box { pos = { 0, -0.8, -0.15 }, size = { 1.6, 1.6, 0.3 }, color = c.navy, top = c.blue },
    gear.face(0.72) }
  return { components = { "ArrowSportEquipment2" },
    lane("m_Equip1", c.red, { easel(c.white), centred(gear.boss(0.82, c.red)) }),
    lane("m_Equip2", c.blue, { easel(c.white), centred(square) }),
    score() }
end

function lanes.empty()
  return s.model { { pos = BUTT, rot = { 0, 90, 0 }, scale = 0.7, ground = 0, easel(c.lightWood),
    s.box { pos = { 0, 0.8, -0.1 }, size = { 1.4, 0.16, 0.2 }, color = c.wood },
    s.box { pos = { 0, 1.9, -0.35 }, size = { 1, 0.16, 0.2 }, color = c.wood } } }
end

return lanes
