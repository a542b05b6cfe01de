-- The collection of cards. The form fills its list with copies of the three inactive pieces.

local cards = require "Kit.cards"
local ui = require "Kit.ui"

return ui.page { logic = "CardForm", title = "CardTitle", icon = "🃏", on_close = "OnClickCloseBtn",
  padding = { 8, 14, 8, 18 }, gap = 12,
  ui.scroll { bind = "scroll", grow = 1, gap = 18, content = { bind = "grid", padding = { 14, 6, 14, 16 } } },
  ui.buy_button { on = "OnClickContinueBtn", key = "CardGetMore", icon = "🏪", min_width = 420,
    self = "center",
    ui.badge { bind = "redPoint" },
  },
  ui.ribbon { bind = "itemTittle", text = "", label = { size = 34 }, active = false },
  ui.grid { bind = "itemGroup", columns = 2, cell_width = 318, gap = 22, justify = "center", active = false },
  cards.card { bind = "itemUpgrade", active = false },
}
