-- The board on the fence beside the gates that shows the venue's name. A tap on it offers to change the name.
local c = require "Kit.palette"
local plan = require "Kit.plan"
local s = require "Kit.shapes"
local ui = require "Kit.ui"

local WIDTH, HEIGHT, SILL, LEAN = 5.4, 1.9, 1.3, -16
local UNITS_PER_METRE = 50

local lettering = { name = "Lettering", pos = { 0, HEIGHT / 2, 0.24 }, rot = { 0, 180, 0 },
  scale = 1 / UNITS_PER_METRE,
  components = { { "Canvas", inWorld = true },
    { "RectTransform", width = (WIDTH - 0.8) * UNITS_PER_METRE, height = (HEIGHT - 0.5) * UNITS_PER_METRE } },
  ui.title { name = "Name", anchor = "fill", size = 48, components = { { "NameViewer", nameText = "." } } },
}

local board = s.model { name = "Board", pos = { 0, SILL, 0.2 }, rot = { LEAN, 0, 0 }, ground = -SILL,
  s.box { size = { WIDTH, HEIGHT, 0.36 }, bevel = 0.12, color = c.gold },
  s.panel { pos = { 0, 0.2, 0.2 }, size = { WIDTH - 0.4, HEIGHT - 0.4 }, corner = 0.2, color = c.navy,
    fade = c.blue },
  s.cutout { pos = { 0, HEIGHT + 0.25, 0.1 }, outline = s.star(10, 0.62, 0.3), depth = 0.2,
    color = c.yellow },
  children = { lettering },
}

return s.model { name = "NameBoard", pos = plan.nameBoard, rot = { 0, 90, 0 },
  components = { "RenameClickEventer",
    { "BoxCollider", center = { 0, (SILL + HEIGHT) / 2, 0 }, size = { WIDTH, SILL + HEIGHT, 1 } } },
  s.mirror_x(s.box { pos = { WIDTH * 0.36, 0 }, size = { 0.4, SILL + 0.4, 0.4 }, bevel = 0.06,
    color = c.white }),
  children = { board },
}
