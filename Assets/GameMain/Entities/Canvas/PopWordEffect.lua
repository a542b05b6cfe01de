-- A speech bubble.

local ui = require "Kit.ui"
local view = require "Kit.view"

local tail = { points = { { -14, 12 }, { 14, 12 }, { 0, -12 } }, ink = { color = ui.theme.ink } }

return {
  components = { "PopWord", { "BoxCollider", center = { 0, 4, 0 }, size = 6, enabled = false } },
  view.billboard { height = 2.7, over_scene = true,
    ui.node { look = tail, size = 24, anchor = "center" },
    ui.column { look = ui.looks.bubble, anchor = "center", pivot = { 0.5, 0 }, offset = { 0, 8 }, max_width = 330,
      padding = { 22, 14, 22, 20 },
      ui.paragraph { bind = "text", size = 26 },
    },
  },
}
