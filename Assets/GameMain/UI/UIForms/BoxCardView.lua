-- The cards that a box of the shop can give.

local cards = require "Kit.cards"
local chests = require "Kit.chests"
local ui = require "Kit.ui"

local function heading(chest, key)
  return ui.panel_row { bind = "headings", padding = { 18, 10 }, gap = 18,
    ui.icon { sprite = chest, size = 110 },
    ui.column { width = 0, grow = 1, gap = 2,
      ui.heading { key = key, align = "start" },
      ui.label { key = "BoxViewNote", size = 23, wrap = true, align = "start" },
    },
  }
end

return ui.dialog { logic = "BoxCardViewForm", title = "BoxViewTitle", tone = "purple", width = 730,
  on_close = "OnClickCloseButton", on_outside = "OnClickCloseButton", padding = 14, gap = 12,
  heading(chests.wood, "ShopWoodBox"),
  heading(chests.gold, "ShopGoldBox"),
  ui.scroll { bind = "sr", columns = 3, gap = 12, content = { cell_width = 212, padding = { 5, 8 } } },
  cards.card { bind = "preObj_ItemUpgrade", small = true, active = false },
}
