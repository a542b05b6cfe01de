local ui = require "Kit.ui"

-- As many of the widest letters as the field and the name board can show.
local LONGEST_NAME = 16

return ui.dialog { logic = "RenameForm", title = "RenameTitle", on_close = "OnClickCloseBtn",
  ui.showcase { icon = "🪧", size = 130 },
  ui.paragraph "RenameQuestion",
  ui.input { bind = "inputField", hint = { bind = "placeHolderText" }, limit = LONGEST_NAME,
    on = "OnClickConfirmBtn" },
  ui.buy_button { on = "OnClickConfirmBtn", key = "Confirm", self = "center", min_width = 340, gap = 18,
    ui.tag { bind = "freeLabel", key = "Free", tone = "orange" },
    ui.amount { bind = "priceText", row = { bind = "priceRow" }, icon = "diamond", style = "light",
      outline = "buy" },
  },
}
