local ui = require "Kit.ui"

-- Between the main screen's columns of buttons, which it would otherwise cover for its whole stay.
local BETWEEN_EDGES = 500

return ui.form { logic = "TiaoFuForm", enter = "drop", justify = "start", padding = { 0, 360, 0, 0 },
  ui.row { look = ui.looks.button("orange", 36), min_width = 420, max_width = BETWEEN_EDGES,
    padding = { 28, 18, 34, 26 }, justify = "center",
    ui.icon { "📣", motion = "wiggle" },
    ui.light { bind = "text", outline = "orange", wrap = true, lines = 3 },
  },
}
