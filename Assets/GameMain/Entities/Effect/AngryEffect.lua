-- Over someone who has been turned away.

local effects = require "Kit.effects"
local palette = require "Kit.palette"
local ui = require "Kit.ui"
local view = require "Kit.view"

return {
  components = { { "BoxCollider", center = { 0, 2.5, 0 }, size = 3, enabled = false } },
  view.billboard { height = 2.9, ui.icon { "😠", size = 46, anchor = "center" } },
  effects.puff { pos = { 0, 2, 0 }, burst = 0, rate = 4, loop = true, area = { 0.5, 0, 0.5 }, spread = 50,
    size = { 0.3, 0.45 }, colors = { palette.slate, palette.gray } },
}
