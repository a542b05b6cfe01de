-- The circle that fills over someone who is being served or is playing.

local ui = require "Kit.ui"
local view = require "Kit.view"

local function disc(color, bottom) return ui.looks.box { color = color, bottom = bottom, radius = 100 } end

local green = ui.theme.tone "green"

return {
  components = { { "BoxCollider", center = { 0, 3, 0 }, size = 2, enabled = false } },
  view.billboard { height = 3,
    components = { { "WaitingCircle", Box = "../.." } },
    ui.node { look = disc(ui.theme.white), size = 36, anchor = "center" },
    ui.node { look = disc(ui.theme.ink), size = 29, anchor = "center" },
    ui.image { bind = "mFillImage", sprite = disc(green.top, green.bottom), fill = "radial", size = 29, anchor = "center" },
  },
}
