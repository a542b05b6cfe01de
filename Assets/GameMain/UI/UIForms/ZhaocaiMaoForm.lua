-- What the fortune cat does for the gates.

local ui = require "Kit.ui"
local visitors = require "Kit.visitors"

return ui.dialog { logic = "ZhaoCaiMaoForm", title = { name = "titleText", key = "Zhaocaimao1" }, tone = "orange",
  close = "closeBtn", on_close = "OnClickClose",
  visitors.scene { height = 360, zoom = 1, (require "Kit.visitors.fortune_cat") },
  ui.paragraph { name = "descText", key = "Zhaocaimao3" },
  ui.card_row { padding = { 14, 12, 14, 16 },
    ui.tile { icon = "🎫", tone = "teal", size = 84 },
    ui.heading { bind = "effectText", color = "good", wrap = true, width = 0, grow = 1 },
  },
}
