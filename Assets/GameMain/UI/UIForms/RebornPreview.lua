-- What a coming rebirth level brings.

local rebirth = require "Kit.rebirth"
local ui = require "Kit.ui"

-- By ItemType: a new sport, a higher limit, more profit.
local TILES = { ui.looks.tile "blue", ui.looks.tile "purple", ui.looks.tile "green" }

local item = ui.card_row { padding = { 14, 10, 20, 14 },
  components = { { "RebornPreviewItem", itemBgClolors = TILES } },
  ui.stack { bind = "bg", size = 92, look = TILES[1], ui.icon { bind = "sportIcon", size = 70 } },
  ui.column { width = 0, grow = 1, gap = 0,
    ui.heading { bind = "sportName", align = "start" },
    ui.small { bind = "sportDesc", align = "start", wrap = true, lines = 2 },
  },
}

return ui.page { logic = "RebornPreviewForm", title = { bind = "nameText" }, tone = "purple",
  on_close = "OnClickCloseBtn", gap = 14,
  ui.stack { bind = "picture", grow = 1, min_height = 300, clip = true, components = { rebirth.picture(26) },
    rebirth.sky(),
    rebirth.venue(400),
  },
  ui.paragraph { bind = "descText", lines = 2 },
  ui.scroll { bind = "previewItems", gap = 8, item },
  ui.row { justify = "center", rebirth.button "btn" },
}
